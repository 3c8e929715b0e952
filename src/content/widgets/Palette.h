#pragma once

#include "engine/core/Math.h"

#include <array>

// The colours that the interface shares with the art.
namespace gw::palette
{
inline constexpr Color outline = Color::Hex(0x14233c);
inline constexpr Color panel = Color::Hex(0x1d3557);
inline constexpr Color dimmer = Color::Hex(0x0b1526);
// Prices and titles.
inline constexpr Color gold = Color::Hex(0xffc933);
// Lines of lesser weight.
inline constexpr Color paleBlue = Color::Hex(0xbfe0ff);
inline constexpr Color danger = Color::Hex(0xe2483d);
inline constexpr Color hull = Color::Hex(0x58d068);
inline constexpr Color shield = Color::Hex(0x58b8ff);
// The part of a bar that lags behind a loss.
inline constexpr Color barBuffer = Color::Hex(0xfff3c4);
// Green, blue, purple and gold: an item's plate, card and merge burst by level.
inline constexpr std::array itemLevels{Color::Hex(0x6fdc6a), Color::Hex(0x55b0ff), Color::Hex(0xbd7dff),
                                       Color::Hex(0xffcf3f)};
} // namespace gw::palette
