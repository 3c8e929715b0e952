#include "app/Refusal.h"

#include "engine/core/AssetError.h"
#include "engine/core/Log.h"
#include "engine/storage/StoreRefused.h"

#include <gmock/gmock.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <vector>

namespace gw
{
namespace
{
using namespace testing;

std::string ExplainedFailureOf(const std::function<void()> &call)
{
    try
    {
        call();
    }
    catch (const std::exception &error)
    {
        return Refusal::Explain(error);
    }
    return "nothing was thrown";
}

TEST(Refusal, NamesWhatTheGameWasReadingWhenTheStandardLibraryGivesUp)
{
    Refusal::SetActivity("reading the game's data in /game/data");
    const std::vector<int> three(3);
    const std::pair<std::function<void()>, std::string> failures[] = {
        {[&] { static_cast<void>(three.at(7)); }, "_M_range_check"},
        {[] { static_cast<void>(std::stoi("deep")); }, "stoi"},
        {[] { throw std::bad_alloc(); }, "there is not enough memory"},
        {[] { throw std::underflow_error("underflow"); }, "underflow"},
    };
    for (const auto &[failure, words] : failures)
        EXPECT_THAT(ExplainedFailureOf(failure),
                    AllOf(HasSubstr(words), EndsWith(", while reading the game's data in /game/data")));
}

TEST(Refusal, LeavesTheGamesOwnWordsAsTheyAre)
{
    Refusal::SetActivity("playing");
    EXPECT_EQ(Refusal::Explain(AssetError("/game/art/sheets.json", "is missing")),
              "/game/art/sheets.json: is missing");
    EXPECT_EQ(Refusal::Explain(SaveRefused("cannot keep progress in /save/prefs.db (readonly)")),
              "cannot keep progress in /save/prefs.db (readonly)");
    EXPECT_EQ(Refusal::Explain(StoreInUse("another copy")), "another copy");
    EXPECT_EQ(Refusal::Explain(std::runtime_error("cannot open a window (no display)")),
              "cannot open a window (no display)");
}

TEST(Refusal, IsOneErrorLineAndAFailureWithoutTheDesktopEntry)
{
    unsetenv("GUNWALE_DESKTOP_ENTRY");
    std::vector<std::pair<Severity, std::string>> lines;
    Log::SetSink([&](Severity severity, std::string_view line) { lines.emplace_back(severity, line); });
    Refusal::SetActivity("playing");
    EXPECT_EQ(Refusal::Refuse(std::bad_alloc()), EXIT_FAILURE);
    Log::SetSink({});
    EXPECT_THAT(lines, ElementsAre(Pair(Severity::Error, "there is not enough memory, while playing")));
}
} // namespace
} // namespace gw
