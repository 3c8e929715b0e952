#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gw
{
// The longest line that the game prints to tell a player why it gave up: room for a long path and a reason.
inline constexpr std::size_t longestPrintedLine = 400;

// A text that may quote anything (bytes from a damaged file, a number of a million digits) made safe to
// print, to show in a box and to put in JSON: one line of printable ASCII of at most longestPrintedLine
// characters. Line breaks and tabs become spaces, any other byte outside printable ASCII is written as \xHH,
// and a text that is too long loses its middle, so that both the file that it names and what went wrong stay
// in sight.
std::string PrintableLine(std::string_view text);
} // namespace gw
