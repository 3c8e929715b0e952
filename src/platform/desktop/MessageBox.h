#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gw
{
// Shows a line to a player who has no terminal to read it in, and waits until it is closed. The line is
// broken into lines that fit well inside the screen, whatever its length. Shows nothing where there is no
// display.
void ShowErrorBox(const std::string &line);

// The text broken at its spaces into lines of at most `columns` characters; a longer word is broken where the
// line ends.
std::string WrappedToColumns(std::string_view text, std::size_t columns);

// How many characters a line in the box may hold on a screen this many pixels wide.
std::size_t BoxColumns(int screenWidth);
} // namespace gw
