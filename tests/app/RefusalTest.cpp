/*
 * Checks how an exception that ends the game becomes one readable line: Explain's wording,
 * Refuse's log entry and exit code, PrintableLine's escaping and cutting, and the wrapping of that
 * line for a box. The helpers at the top catch what a test wants to look at, either the text of a
 * thrown error or the line sent to the log. The activity and the log's sink outlive a single call,
 * so tests that depend on the activity set it first, and whoever installs a sink takes it out
 * again.
 */
#include "app/Refusal.h"

#include "engine/core/AssetError.h"
#include "engine/core/Log.h"
#include "engine/core/PrintableLine.h"
#include "engine/storage/StoreRefused.h"
#include "platform/desktop/MessageBox.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <new>
#include <ranges>
#include <stdexcept>
#include <vector>

namespace gw
{
namespace
{
using namespace testing;

// The one line that the game logs when it gives up on this error.
std::string RefusalLineOf(const std::exception &error)
{
    unsetenv("GUNWALE_DESKTOP_ENTRY");
    std::vector<std::string> lines;
    Log::SetSink([&](Severity, std::string_view line) { lines.emplace_back(line); });
    Refusal::Refuse(error);
    // The sink holds a reference to the local lines, so it must be gone before the function
    // returns, or later log entries would write to a dead vector.
    Log::SetSink({});
    EXPECT_EQ(lines.size(), 1u);
    return lines.empty() ? "" : lines.front();
}

bool IsPrintableAscii(std::string_view text)
{
    // Bytes from 0x80 up fail either way: they are negative where char is signed and above '~'
    // where it is not. Line breaks and tabs fail too.
    return std::ranges::all_of(text, [](char byte) { return byte >= ' ' && byte <= '~'; });
}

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
    // Returned as a text that no expectation matches, so a call that unexpectedly succeeds fails
    // its test.
    return "nothing was thrown";
}

TEST(Refusal, NamesWhatTheGameWasReadingWhenTheStandardLibraryGivesUp)
{
    Refusal::SetActivity("reading the game's data in /game/data");
    const std::vector<int> three(3);
    // The first two words are libstdc++'s, which names the failing function in its message. For
    // bad_alloc the explanation has its own wording. An underflow_error is a runtime_error too,
    // yet it gets the activity, unlike the plain runtime_error in the next test.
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
    // Comparing whole texts proves that the activity set above is not added to these.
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
TEST(Refusal, TellsWhatADamagedFileQuotesInOneShortPrintableLine)
{
    Refusal::SetActivity("playing");
    const std::string file = "/game/data/Worlds/World1.json";
    // An exception's text ends at its first zero byte, so of a file in UTF-16 only the first bytes come
    // through.
    const std::string utf16 = "\xFF\xFE{";
    const std::string million = std::string(1'000'000, '9');
    const struct
    {
        std::string problem, shownStart, shownEnd;
    } cases[] = {
        {"a stray byte \xFF\xFF here", "a stray byte \\xFF\\xFF here", "here"},
        {"last read: '" + utf16 + "'", "last read: '\\xFF\\xFE{'", "{'"},
        {"enemyHealthMultiplier is " + million + ", above 1000", "enemyHealthMultiplier is 999",
         "9, above 1000"},
        {"two\nlines\tand a tab", "two lines and a tab", "tab"},
    };
    for (const auto &[problem, shownStart, shownEnd] : cases)
    {
        const std::string line = RefusalLineOf(AssetError(file, problem));
        EXPECT_TRUE(IsPrintableAscii(line)) << line;
        EXPECT_LE(line.size(), longestPrintedLine);
        EXPECT_THAT(line, AllOf(StartsWith(file + ": " + shownStart), EndsWith(shownEnd)));
    }
}

TEST(Refusal, CutsALongLineInItsMiddleAndNeverInAnEscape)
{
    const std::string file = "/game/data/Bag.json: ", reason = ": is not a number", leftOut = " ... ";
    // Takes whole pieces off the front, so a broken escape shows: "\xFF\xF" leaves "\xF" and gives
    // false.
    const auto isRepeatOf = [](std::string_view text, std::string_view piece) {
        for (; text.starts_with(piece); text.remove_prefix(piece.size()))
            ;
        return text.empty();
    };
    for (const auto &[filler, printed] : {std::pair{'9', "9"}, std::pair{'\xFF', "\\xFF"}})
    {
        const std::string line = PrintableLine(file + std::string(5000, filler) + reason);
        // An escape such as "\xFF" takes four characters and goes in whole or not at all, so up to
        // three may stay unused.
        EXPECT_THAT(line.size(), AllOf(Le(longestPrintedLine), Ge(longestPrintedLine - 3)));
        ASSERT_THAT(line, AllOf(StartsWith(file), EndsWith(reason), HasSubstr(leftOut)));
        const std::size_t middle = line.find(leftOut), end = middle + leftOut.size();
        EXPECT_TRUE(isRepeatOf(line.substr(file.size(), middle - file.size()), printed)) << line;
        EXPECT_TRUE(isRepeatOf(line.substr(end, line.size() - end - reason.size()), printed)) << line;
    }
    // The length is given because the text holds zero bytes, at which a view made from the pointer
    // alone would end.
    EXPECT_EQ(PrintableLine(std::string_view("{\0\"\0", 4)), "{\\x00\"\\x00");
    const std::string fits(longestPrintedLine, 'a');
    EXPECT_EQ(PrintableLine(fits), fits);
    EXPECT_THAT(PrintableLine(fits + "b"), AllOf(HasSubstr(leftOut), EndsWith("ab")));
}

TEST(Refusal, BoxBreaksItsLineAtSpacesIntoLinesThatFitTheScreen)
{
    EXPECT_EQ(WrappedToColumns("error: /game/art/sheets.json: is missing", 22),
              "error:\n/game/art/sheets.json:\nis missing");
    // A word of 23 characters, too long for a line of 10, starts on a new line and is split into
    // 10, 10 and 3; the rest shares its line with "b".
    EXPECT_EQ(WrappedToColumns("a 12345678901234567890123 b", 10), "a\n1234567890\n1234567890\n123 b");
    EXPECT_EQ(WrappedToColumns("short", 10), "short");

    // The widest refusal, on the screen of a small laptop, in the box's fixed font of 7 pixels a character.
    constexpr int screenWidth = 1280, characterWidth = 7, margins = 30;
    const std::string line = "error: " + PrintableLine("/game/data/Bag.json: " + std::string(1'000'000, '9'));
    const std::size_t columns = BoxColumns(screenWidth);
    // With 7 pixels a character and 30 for margins, at most 178 columns pass: 178 * 7 + 30 is
    // 1276, while 179 columns give 1283.
    EXPECT_LT(static_cast<int>(columns) * characterWidth + margins, screenWidth);
    const std::string wrapped = WrappedToColumns(line, columns);
    for (const auto &shown : std::views::split(wrapped, '\n'))
        EXPECT_LE(std::ranges::distance(shown), static_cast<std::ptrdiff_t>(columns));
    // Only the spaces where it breaks give way.
    const auto withoutBreaks = [](std::string text) {
        std::erase_if(text, [](char byte) { return byte == ' ' || byte == '\n'; });
        return text;
    };
    EXPECT_EQ(withoutBreaks(wrapped), withoutBreaks(line));
}
} // namespace
} // namespace gw
