#include "toolkit/StringExtensions.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace gw::StringExtensions
{
namespace
{
bool IsOfNumber(char c)
{
    return (c >= '0' && c <= '9') || c == '+' || c == '.' || c == ',';
}

bool IsOfWords(char c)
{
    return !IsOfNumber(c) && c != '-' && c != '?';
}

// The next stretch of characters of one kind; `text` is left with what follows it.
std::string TakeRun(std::string_view &text, bool (*belongs)(char))
{
    const auto begin = std::ranges::find_if(text, belongs);
    const auto end = std::find_if_not(begin, text.end(), belongs);
    text = std::string_view(end, text.end());
    return {begin, end};
}

// Digits with one optional point, and a plus sign before or after them.
std::optional<float> ParseNumber(std::string_view text)
{
    if (text.starts_with('+'))
        text.remove_prefix(1);
    else if (text.ends_with('+'))
        text.remove_suffix(1);

    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// The number that a float stands for in decimal, without the noise that widening it would bring to light.
double AsWritten(float value)
{
    const std::string text = fmt::format("{:.7g}", value);
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}
} // namespace

std::string ToCommaSeparatedText(int value)
{
    constexpr int groupSize = 3;
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    for (int at = static_cast<int>(text.size()) - groupSize; at > firstDigit; at -= groupSize)
        text.insert(static_cast<std::size_t>(at), ",");
    return text;
}

std::string ToShortDecimal(double value)
{
    // Lifts a half that binary fractions leave a hair short, such as that of 1.005.
    constexpr double nudge = 1 + 1e-15;
    const double hundredths = std::round(value * 100 * nudge);
    std::string text = fmt::format("{:.2f}", hundredths == 0 ? 0 : hundredths / 100);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    return text;
}

std::string ScaleFloat(std::string_view s, float factor)
{
    // With a word character at each end there always is a run of words before the number and one after it.
    const std::string wrapped = fmt::format("_{}_", s);

    std::string_view rest = wrapped;
    std::string numberText = TakeRun(rest, IsOfNumber);
    const bool hasComma = numberText.find(',') != std::string::npos;
    std::ranges::replace(numberText, ',', '.');
    const auto number = ParseNumber(numberText);
    if (!number)
        return std::string(s);

    std::string scaled = ToShortDecimal(AsWritten(*number * factor));
    if (hasComma)
        std::ranges::replace(scaled, '.', ',');

    rest = wrapped;
    const std::string before = TakeRun(rest, IsOfWords);
    const std::string after = TakeRun(rest, IsOfWords);
    return before.substr(1) + scaled + after.substr(0, after.size() - 1);
}
} // namespace gw::StringExtensions
