#pragma once

#include <string>
#include <string_view>

// Numbers in texts, written the same way on every machine.
namespace gw::StringExtensions
{
// "1,234,567".
std::string ToCommaSeparatedText(int value);
// At most two decimals, halves rounded away from zero, and no trailing zeros: "1.5", "3".
std::string ToShortDecimal(double value);

// Multiplies the first number in a text, which keeps its decimal comma if it has one: "1,5 kg" by 3 is "4,5
// kg". The result ends before any further number or punctuation. A text without a readable number stays as it
// is.
std::string ScaleFloat(std::string_view s, float factor);
} // namespace gw::StringExtensions
