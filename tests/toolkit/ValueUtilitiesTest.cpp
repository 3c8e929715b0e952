/*
 * Tests the toolkit's helpers for plain values: lists, ranges, masks, path lengths and the texts
 * of numbers, times and dates. The list tests run on an engine fixture and the others without one.
 * Several walk a table of inputs and expected results, where a new case is a new row.
 */
#include "engine/render/Gradient.h"
#include "support/EngineTest.h"
#include "toolkit/Extensions.h"
#include "toolkit/LayerMaskExtensions.h"
#include "toolkit/ListExtensions.h"
#include "toolkit/NavigationAgentExtensions.h"
#include "toolkit/StringExtensions.h"
#include "toolkit/TimeExtensions.h"
#include "toolkit/VectorExtensions.h"

#include <set>

namespace gw
{
namespace
{
using namespace ListExtensions;
using testing::ElementsAre;
using Lists = EngineTest;

TEST_F(Lists, EmptyListsAreHarmlessExceptToPickFrom)
{
    std::vector<int> list;
    // A negative count adds nothing, so the list is still empty for the calls below.
    AddNTimes(list, 7, -1);
    RemoveLast(list);
    Shuffle(list);
    EXPECT_EQ(Peek(list), 0);
    EXPECT_THROW(GetRandom(list), std::out_of_range);
    EXPECT_THAT([&] { GetNRandomItems(list, 1); },
                testing::ThrowsMessage<std::invalid_argument>(
                    "Count cannot be greater than the number of items in the list."));

    AddNTimes(list, 7, 3);
    RemoveLast(list);
    EXPECT_THAT(list, ElementsAre(7, 7));
}

TEST_F(Lists, EveryOrderAndEveryItemComesUp)
{
    const std::vector<int> list{1, 2, 3};
    // Made once, but it draws anew each time it is walked; otherwise samples would hold a single
    // entry.
    const auto pair = GetNRandomItems(list, 2);
    std::set<std::vector<int>> shuffles, samples;
    std::set<int> picks;
    for (int i = 0; i < 200; ++i)
    {
        std::vector<int> shuffled = list, sample;
        Shuffle(shuffled);
        for (const int item : pair)
            sample.push_back(item);
        shuffles.insert(shuffled);
        samples.insert(sample);
        picks.insert(GetRandom(list));
    }
    // Three items have 3 * 2 * 1 = 6 orders, and 3 * 2 = 6 ordered pairs. If all are equally
    // likely, 200 rounds miss one of them less than once in a million million runs.
    EXPECT_EQ(shuffles.size(), 6);
    EXPECT_EQ(samples.size(), 6);
    EXPECT_THAT(picks, ElementsAre(1, 2, 3));
    EXPECT_TRUE(GetNRandomItems(list, -1).begin() == std::default_sentinel);
}

TEST(Maths, RemapClampsAndSurvivesAnEmptyRange)
{
    using namespace OstrelMath;
    // 5 lies halfway and gives 150, while -1 and 11 are held to the ends.
    for (const auto &[value, mapped] : {std::pair(5.0f, 150), {-1, 100}, {11, 200}})
        EXPECT_FLOAT_EQ(Remap(value, 0, 10, 100, 200), mapped);
    // A range from 3 to 3 has no width to divide by, so the result is the lower output. A range
    // may also run backwards, as from 10 to 0 below.
    EXPECT_EQ(Remap(9, 3, 3, 100, 200), 100);
    EXPECT_EQ(Remap(5, 10, 0, colors::black, colors::white), colors::grey);
    EXPECT_EQ(RemapGradient(5, 0, 10, Gradient::Between(colors::black, colors::white)), colors::grey);
    // ToXZ puts 3 on x and 4 on z, and the height of 9 does not count, so the distance is 5.
    EXPECT_EQ(VectorExtensions::DistanceXZ(VectorExtensions::ToXZ({3, 4}), {0, 9, 0}), 5);
    // Layer 35 counts as 35 - 32 = 3, whose bit is 8.
    EXPECT_TRUE(LayerMaskExtensions::Contains(8, 35));
    EXPECT_FALSE(LayerMaskExtensions::Contains(8, 4));
}

TEST(Maths, OnlyAFinishedValidPathHasALength)
{
    using NavigationAgentExtensions::GetPathRemainingDistance;
    using enum NavigationAgent::PathStatus;
    const std::vector<Vec3> corners{{0, 0, 0}, {3, 4, 0}, {3, 4, 2}};
    // The legs are 5 and 2 long, and a partial path counts too. A single corner has no legs, hence
    // 0 below.
    EXPECT_EQ(GetPathRemainingDistance({false, Partial, corners}), 7);
    EXPECT_EQ(GetPathRemainingDistance({false, Complete, {Vec3(1)}}), 0);
    for (const NavigationAgent &agent :
         {NavigationAgent{true, Complete, corners}, {false, Invalid, corners}, {}})
        EXPECT_EQ(GetPathRemainingDistance(agent), std::numeric_limits<float>::max());
}

TEST(Texts, LargeNumbersAreAbbreviatedOrGrouped)
{
    // Shortening begins at one million, and zero becomes an empty text. Two decimals are kept at
    // most, without trailing zeros, so 1.005 million shows as 1.01M. The unit is chosen before
    // rounding, which is why 999,999,999 gives 1000M and not 1B.
    const std::tuple<int, const char *, const char *> cases[] = {
        {0, "", "0"},
        {-100, "-100", "-100"},
        {999'999, "999999", "999,999"},
        {1'000'000, "1M", "1,000,000"},
        {1'005'000, "1.01M", "1,005,000"},
        {1'500'000, "1.5M", "1,500,000"},
        {1'234'567, "1.23M", "1,234,567"},
        {999'999'999, "1000M", "999,999,999"},
        {1'000'000'000, "1B", "1,000,000,000"},
        {INT32_MAX, "2.15B", "2,147,483,647"},
        {INT32_MIN, "-2147483648", "-2,147,483,648"},
    };
    for (const auto &[number, abbreviated, grouped] : cases)
    {
        EXPECT_EQ(Extensions::ToAbbreviatedString(number), abbreviated);
        EXPECT_EQ(Extensions::ToCommaSeparatedText(number), grouped);
    }
}

TEST(Texts, TheFirstNumberInATextIsScaled)
{
    // A comma may be the decimal mark and is kept, as in 1,25 to 2,5. A leading plus goes, and
    // 0.666 is rounded to 0.67. A run such as 1.2.3 is no number and stays as it is.
    const std::pair<const char *, const char *> cases[] = {
        {"x12y", "x24y"},  {"1,5 kg", "3 kg"},   {"1,25", "2,5"},        {"+0.333%", "0.67%"}, {"50", "100"},
        {"a1bc2d", "a2b"}, {"v1.2.3", "v1.2.3"}, {"wait...", "wait..."}, {"none", "none"},     {"", ""}};
    for (const auto &[text, doubled] : cases)
        EXPECT_EQ(StringExtensions::ScaleFloat(text, 2), doubled);
}

TEST(Texts, TimersTurnToDaysOnlyBeyondOneDay)
{
    using namespace TimeExtensions;
    // 59.9996 rounds up to a full minute. 3725 is 3600 + 120 + 5, and the brief form leaves out
    // the hour. 86400 is exactly one day and still a clock, while 90000 is an hour more and counts
    // as two days.
    const std::tuple<float, const char *, const char *> cases[] = {{59.9996f, "01:00", "0:01:00"},
                                                                   {3725, "02:05", "1:02:05"},
                                                                   {86400, "00:00", "0:00:00"},
                                                                   {90000, "2 DAYS", "2 DAYS"}};
    for (const auto &[seconds, brief, full] : cases)
    {
        EXPECT_EQ(ToDottedTimerStringForSeconds(seconds), brief);
        EXPECT_EQ(ToDottedTimerStringForSeconds(TimeSpan::FromSeconds(seconds)), full);
    }
}

TEST(Texts, ADateSurvivesBeingAPreference)
{
    using namespace TimeExtensions;
    // The first day has 86400 seconds, and the 1.9 is cut to 1, not rounded.
    const DateTime date = DateTime(1970, 1, 2, DateTime::Kind::Local) + TimeSpan::FromSeconds(1.9);
    EXPECT_EQ(TotalSeconds(date), 86401);
    EXPECT_EQ(DateFromPrefString(ToPrefString(date)).Packed(), date.Packed());
    EXPECT_EQ(DateFromPrefString("letters"), DateTime(1, 1, 1));
}
} // namespace
} // namespace gw
