/*
 * Turns time spans into countdown texts, and dates into numbers or preference texts and back. The
 * two timer overloads share one threshold and one wording for days; below it, the TimeSpan one
 * puts the hours in front.
 */
#include "toolkit/TimeExtensions.h"

#include <fmt/core.h>

#include <cmath>

namespace gw::TimeExtensions
{
namespace
{
bool IsMoreThanADay(TimeSpan span)
{
    // The comparison is strict, so a span of exactly one day still gets the clock format.
    return span.Ticks() > TimeSpan::ticksPerDay;
}

std::string DaysText(TimeSpan span)
{
    return fmt::format("{:.0f} DAYS", std::ceil(span.TotalDays()));
}

std::string MinutesAndSeconds(TimeSpan span)
{
    return fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
}
} // namespace

std::int64_t TotalSeconds(DateTime dateTime)
{
    // The fraction is cut towards zero: half a second before 1970 gives 0.
    return (dateTime - DateTime::UnixEpoch()).Ticks() / TimeSpan::ticksPerSecond;
}

std::string ToDottedTimerStringForSeconds(float seconds)
{
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    return IsMoreThanADay(span) ? DaysText(span) : MinutesAndSeconds(span);
}

std::string ToDottedTimerStringForSeconds(TimeSpan tspan)
{
    return IsMoreThanADay(tspan) ? DaysText(tspan)
                                 : fmt::format("{}:{}", tspan.Hours(), MinutesAndSeconds(tspan));
}

std::string ToPrefString(DateTime time)
{
    return std::to_string(time.Packed());
}

DateTime DateFromPrefString(std::string_view timeString)
{
    return DateTime::ParsePacked(timeString).value_or(DateTime());
}
} // namespace gw::TimeExtensions
