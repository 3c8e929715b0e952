/*
 * Runs one playtest command from the command line and reports on it as JSON. main picks the
 * command by the first word, ReadOptions reads the rest, and Run carries it out. Diagnostics go to
 * stderr, and the report is printed to stdout at the end. The exit code is success, failure, or 2
 * when the command line was not understood.
 */
#include "playtest/Commands.h"

#include "engine/core/PrintableLine.h"

#include <fmt/core.h>

#include <map>
#include <span>

namespace
{
using namespace gw::playtest;

// Printed as a format string, so a literal brace in this text would have to be doubled.
constexpr const char *usage =
    R"(usage: gunwale-playtest campaign --seed N [--worlds K] [--policy careful|casual|careless|quitter]
                                 [--from-world W]
       gunwale-playtest monkey --seed N --minutes M
       gunwale-playtest kills --seed N [--count K]
       gunwale-playtest leaks --seed N
       gunwale-playtest shots DIR
       gunwale-playtest bench
       gunwale-playtest merges [--seed N]
)";

const std::map<std::string, void (*)(const Options &, Report &)> commands{
    {"campaign", PlayCampaign}, {"monkey", PlayMonkey}, {"kills", KillAndCheck},   {"leaks", LookForLeaks},
    {"shots", TakeShots},       {"bench", RunBench},    {"merges", MeasureMerges},
};

// Throws a logic_error for anything that it does not understand.
Options ReadOptions(std::span<const std::string> words)
{
    const std::map<std::string, Policy> policies{{"careful", Policy::Careful},
                                                 {"casual", Policy::Casual},
                                                 {"careless", Policy::Careless},
                                                 {"quitter", Policy::Quitter}};
    Options options;
    for (auto word = words.begin(); word != words.end(); ++word)
    {
        // An option takes the word after it: at --seed 7, the ++word below moves on to 7 while
        // name still refers to --seed. A word without dashes becomes the folder, and the last such
        // word wins.
        const std::string &name = *word;
        if (!name.starts_with("--"))
            options.folder = name;
        else if (++word == words.end())
            throw std::invalid_argument(name);
        else if (name == "--seed")
            options.seed = std::stoull(*word);
        else if (name == "--worlds")
            options.worlds = std::stoi(*word);
        else if (name == "--count")
            options.count = std::stoi(*word);
        else if (name == "--minutes")
            options.minutes = std::stod(*word);
        else if (name == "--from-world")
            options.fromWorld = std::stoi(*word);
        else if (name == "--policy")
            options.policy = policies.at(*word);
        else
            throw std::invalid_argument(name);
    }
    return options;
}

int Run(void (*command)(const Options &, Report &), const Options &options)
{
    Report report = Report::object();
    bool finished = true;
    try
    {
        // A logic_error from the command itself is caught here too; if it got through to main, it
        // would be answered with the usage text.
        command(options, report);
    }
    catch (const std::exception &error)
    {
        // The same printable, bounded line as the game's own refusal, whatever the error quotes.
        const std::string problem = gw::PrintableLine(error.what());
        fmt::print(stderr, "error: {}\n", problem);
        // In the report too, so that a script that reads only its last line sees the failure.
        report["error"] = problem;
        finished = false;
    }
    const bool passed = finished && Session::Errors() == 0;
    if (!passed)
        fmt::print(stderr, "To see it again: --seed {}\n", options.seed);
    // A thrown error counts as one more: 3 logged errors and a Stall make 4.
    report["errors"] = Session::Errors() + (finished ? 0 : 1);
    // A name that the game read from a damaged file may be anything, and the last line must still be JSON.
    fmt::print("{}\n", report.dump(-1, ' ', false, Report::error_handler_t::replace));
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
} // namespace

int main(int count, char **arguments)
{
    try
    {
        const std::vector<std::string> words(arguments + 1, arguments + count);
        // Both calls of at throw out_of_range, which is a logic_error, so a missing or unknown
        // command ends at the usage text. Past this line there is a first word for subspan to
        // skip.
        const auto command = commands.at(words.at(0));
        return Run(command, ReadOptions(std::span(words).subspan(1)));
    }
    catch (const std::logic_error &)
    {
        fmt::print(stderr, usage);
        return 2;
    }
}
