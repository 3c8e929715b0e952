/*
 * Converts moments between calendar dates, tick counts, a packed integer and fixed-format text.
 * Ticks count from midnight on 1 January of year 1, and TicksOfDay turns dates into them for both
 * the constructor and Parse. Bad text or packed values give none, while a bad date given to the
 * constructor throws.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Machine.h"

#include <fmt/core.h>

#include <charconv>
#include <chrono>

namespace gw
{
namespace
{
namespace chrono = std::chrono;

constexpr int lastYear = 9999;
constexpr chrono::sys_days firstDay = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days dayAfterLast = chrono::year(lastYear + 1) / 1 / 1;
// Inclusive: the last tick of 31 December 9999.
constexpr std::int64_t lastTick = (dayAfterLast - firstDay).count() * TimeSpan::ticksPerDay - 1;
constexpr std::int64_t ticksPerMicrosecond = 10;
constexpr std::int64_t ticksPerMillisecond = 10'000;
// The last tick, about 3.2e18, is below 2^62, about 4.6e18, so ticks leave the top two bits free.
constexpr int kindShift = 62;

std::optional<std::int64_t> TicksOfDay(int year, int month, int day)
{
    // Checked before the chrono types, which hold only small integers, receive the numbers; ok()
    // below then refuses days such as 30 February.
    if (year < 1 || year > lastYear || month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (!date.ok())
        return std::nullopt;
    return (chrono::sys_days(date) - firstDay).count() * TimeSpan::ticksPerDay;
}

// None unless the whole text is the number.
std::optional<std::int64_t> ParseInteger(std::string_view text)
{
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}
} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds)
{
    // Keeps the product within 64 bits: 9e11 seconds make 9e18 ticks, and the limit is about
    // 9.22e18.
    constexpr double longest = 9e11;
    if (std::isnan(seconds))
        return TimeSpan();
    return TimeSpan(std::llround(std::clamp(seconds, -longest, longest) * 1000) * ticksPerMillisecond);
}

DateTime::DateTime(int year, int month, int day, Kind kind) : _kind(kind)
{
    const auto ticks = TicksOfDay(year, month, day);
    if (!ticks)
        throw std::invalid_argument(fmt::format("the calendar has no day {}-{}-{}", year, month, day));
    _ticks = *ticks;
}

DateTime DateTime::UtcNow()
{
    return UnixEpoch() + TimeSpan(Machine::UnixMicroseconds() * ticksPerMicrosecond);
}

DateTime DateTime::Now()
{
    return DateTime((UtcNow() + TimeSpan::FromSeconds(Machine::UtcOffsetSeconds()))._ticks, Kind::Local);
}

std::int64_t DateTime::Packed() const
{
    // Local is 2, which sets the sign bit, so packed local times are negative.
    return _ticks | static_cast<std::int64_t>(_kind) << kindShift;
}

std::optional<DateTime> DateTime::FromPacked(std::int64_t packed)
{
    const std::int64_t ticks = packed & ((std::int64_t(1) << kindShift) - 1);
    // Shifted as unsigned so that zeros come in from the top; a signed shift would turn Local into
    // -2. The unused value 3 is refused below.
    const auto kind = static_cast<Kind>(static_cast<std::uint64_t>(packed) >> kindShift);
    if (ticks > lastTick || kind > Kind::Local)
        return std::nullopt;
    return DateTime(ticks, kind);
}

std::optional<DateTime> DateTime::ParsePacked(std::string_view text)
{
    const auto packed = ParseInteger(text);
    return packed ? FromPacked(*packed) : std::nullopt;
}

std::string DateTime::ToString() const
{
    const TimeSpan time(_ticks);
    const chrono::year_month_day date(firstDay + chrono::days(time.Days()));
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", unsigned(date.month()), unsigned(date.day()),
                       int(date.year()), time.Hours(), time.Minutes(), time.Seconds());
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    constexpr std::string_view form = "00/00/0000 00:00:00";
    // A '0' in the form stands for any digit; other characters must match exactly.
    const auto fits = [](char given, char wanted) {
        return wanted == '0' ? given >= '0' && given <= '9' : given == wanted;
    };
    if (!std::ranges::equal(text, form, fits))
        return std::nullopt;

    const auto field = [text](std::size_t at, std::size_t digits = 2) {
        // The form check has already found digits in these places, so ParseInteger has a value to
        // give.
        return static_cast<int>(*ParseInteger(text.substr(at, digits)));
    };
    const auto day = TicksOfDay(field(6, 4), field(0), field(3));
    const int hours = field(11), minutes = field(14), seconds = field(17);
    if (!day || hours > 23 || minutes > 59 || seconds > 59)
        return std::nullopt;
    return DateTime(*day + ((hours * 60 + minutes) * 60 + seconds) * TimeSpan::ticksPerSecond,
                    Kind::Unspecified);
}

DateTime DateTime::operator+(TimeSpan span) const
{
    // The span is cut to the room left on either side before adding, so the sum cannot overflow.
    return DateTime(_ticks + std::clamp(span.Ticks(), -_ticks, lastTick - _ticks), _kind);
}
} // namespace gw
