#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gw
{
// A stretch of wall-clock time in ticks of 100 nanoseconds; it may be negative.
class TimeSpan
{
public:
    static constexpr std::int64_t ticksPerSecond = 10'000'000;
    static constexpr std::int64_t ticksPerMinute = 60 * ticksPerSecond;
    static constexpr std::int64_t ticksPerHour = 60 * ticksPerMinute;
    static constexpr std::int64_t ticksPerDay = 24 * ticksPerHour;

    constexpr explicit TimeSpan(std::int64_t ticks = 0) : _ticks(ticks) {}
    // To the nearest millisecond. Too long a span is cut short, and what is not a number is zero.
    static TimeSpan FromSeconds(double seconds);

    std::int64_t Ticks() const { return _ticks; }
    double TotalSeconds() const { return static_cast<double>(_ticks) / ticksPerSecond; }
    double TotalDays() const { return static_cast<double>(_ticks) / ticksPerDay; }
    // The parts, as a clock would show them.
    int Days() const { return static_cast<int>(_ticks / ticksPerDay); }
    int Hours() const { return static_cast<int>(_ticks / ticksPerHour % 24); }
    int Minutes() const { return static_cast<int>(_ticks / ticksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(_ticks / ticksPerSecond % 60); }

    auto operator<=>(const TimeSpan &) const = default;

private:
    std::int64_t _ticks;
};

// A moment of the years 1 to 9999, in ticks since the first. Its kind says which clock it was read from, and
// plays no part in comparing and subtracting.
class DateTime
{
public:
    enum class Kind
    {
        Unspecified,
        Utc,
        Local
    };

    DateTime() = default;
    // Midnight of that day; throws when the calendar has no such day.
    DateTime(int year, int month, int day, Kind kind = Kind::Unspecified);
    static DateTime UnixEpoch() { return DateTime(1970, 1, 1, Kind::Utc); }

    // From the platform's wall clock.
    static DateTime Now();
    static DateTime UtcNow();

    std::int64_t Ticks() const { return _ticks; }
    Kind GetKind() const { return _kind; }
    // Midnight of the same day.
    DateTime Date() const { return DateTime(_ticks - _ticks % TimeSpan::ticksPerDay, _kind); }

    // The ticks, with the kind in the top two bits.
    std::int64_t Packed() const;
    // None when the ticks lie beyond the calendar.
    static std::optional<DateTime> FromPacked(std::int64_t packed);
    // The same from decimal text; none for any other text.
    static std::optional<DateTime> ParsePacked(std::string_view text);

    // "MM/dd/yyyy HH:mm:ss" on every machine.
    std::string ToString() const;
    // Reads what ToString writes; none for any other text.
    static std::optional<DateTime> Parse(std::string_view text);

    // Stops at the ends of the calendar.
    DateTime operator+(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    bool operator==(const DateTime &other) const { return _ticks == other._ticks; }
    auto operator<=>(const DateTime &other) const { return _ticks <=> other._ticks; }

private:
    DateTime(std::int64_t ticks, Kind kind) : _ticks(ticks), _kind(kind) {}

    std::int64_t _ticks = 0;
    Kind _kind = Kind::Unspecified;
};
} // namespace gw
