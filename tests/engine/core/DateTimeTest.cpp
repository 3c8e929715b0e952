/*
 * Sets the platform's offset from universal time and checks dates through their text form, their
 * packed form and their refusal of bad input.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Machine.h"
#include "support/EngineTest.h"

namespace gw
{
namespace
{
using DateTimeTest = EngineTest;

TEST_F(DateTimeTest, LocalTimeMayBeOnAnotherDayThanUniversalTime)
{
    // Noon plus 13 hours is 01:00:00 on the next day, and the odd 65 seconds make it 01:01:05, so
    // an offset rounded to hours or minutes would show.
    platform.utcOffsetSeconds = 13 * 3600 + 65;
    EXPECT_EQ(DateTime::UtcNow().ToString(), "06/01/2026 12:00:00");
    EXPECT_EQ(DateTime::Now().ToString(), "06/02/2026 01:01:05");
    EXPECT_EQ(DateTime::Parse("06/02/2026 01:01:05"), DateTime::Now());
    EXPECT_EQ((DateTime::Now().Date() - DateTime(2024, 2, 29)).Days(), 824);
}

TEST_F(DateTimeTest, ThePackedFormKeepsTicksAndKind)
{
    // The ticks fill the low bits and the kind sits above them, with universal time as 1 in bit
    // 62.
    EXPECT_EQ(DateTime::UnixEpoch().Packed(), 621'355'968'000'000'000 + (std::int64_t(1) << 62));
    for (const DateTime date : {DateTime(), DateTime::Now(), DateTime::UtcNow() + TimeSpan(INT64_MAX)})
    {
        const auto read = DateTime::ParsePacked(std::to_string(date.Packed()));
        ASSERT_EQ(read, date);
        EXPECT_EQ(read->GetKind(), date.GetKind());
    }
}

TEST_F(DateTimeTest, GarbageIsNoDate)
{
    // The number 4611686018427387903 is 2^62 - 1, which fits the tick bits but lies past the year
    // 9999.
    for (const char *text :
         {"", "soon", "12x", "-1", "4611686018427387903", "99999999999999999999", "02/30/2026 00:00:00",
          "01/01/0000 00:00:00", "01/01/2026 24:00:00", "-1/01/2026 00:00:00", "01/01/2026 00:00:00 "})
    {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
        EXPECT_FALSE(DateTime::ParsePacked(text)) << text;
    }
}

TEST(Identifier, IsLowercaseHexadecimalInGroupsAndNeverTheSame)
{
    EXPECT_THAT(NewIdentifier(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_NE(NewIdentifier(), NewIdentifier());
}
} // namespace
} // namespace gw
