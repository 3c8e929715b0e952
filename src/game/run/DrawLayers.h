#pragma once

#include <string_view>

// The game's sorting layers, from back to front.
namespace gw::sorting
{
inline constexpr std::string_view sea = "Sea";
inline constexpr std::string_view scenery = "Scenery";
inline constexpr std::string_view wake = "Wake";
inline constexpr std::string_view boats = "Boats";
// The ship's own picture has orders below 0, so the bag and its items can begin at 0.
inline constexpr std::string_view playerShip = "PlayerShip";
inline constexpr std::string_view shots = "Shots";
inline constexpr std::string_view aircraft = "Aircraft";
inline constexpr std::string_view effects = "Effects";
// World canvases, bars and numbers.
inline constexpr std::string_view interface = "Interface";
inline constexpr std::string_view tray = "Tray";
inline constexpr std::string_view dragOnTop = "DragOnTop";
inline constexpr std::string_view guidance = "Guidance";

// Tells a new engine their order.
void Install();
} // namespace gw::sorting
