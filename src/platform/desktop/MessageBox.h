#pragma once

#include <string>

namespace gw
{
// Shows a line to a player who has no terminal to read it in, and waits until it is closed. Shows nothing
// where there is no display.
void ShowErrorBox(const std::string &line);
} // namespace gw
