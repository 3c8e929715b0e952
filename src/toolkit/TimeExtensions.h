#pragma once

#include "engine/core/DateTime.h"

// Dates and time spans as numbers and texts.
namespace gw::TimeExtensions
{
// Whole seconds since 1970 began, on whichever clock the date was read from.
std::int64_t TotalSeconds(DateTime dateTime);

// Beyond one day both give the days, rounded up: "2 DAYS". Otherwise minutes and seconds alone, "02:05"...
std::string ToDottedTimerStringForSeconds(float seconds);
// ...or with the hours, "1:02:05".
std::string ToDottedTimerStringForSeconds(TimeSpan tspan);

std::string ToPrefString(DateTime time);
// The first moment of the calendar for a text that is no packed date.
DateTime DateFromPrefString(std::string_view timeString);
} // namespace gw::TimeExtensions
