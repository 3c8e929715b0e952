#pragma once

// The screen canvases of a run, from back to front.
namespace gw::canvasOrder
{
inline constexpr int hud = 0;
inline constexpr int tutorial = 5;
inline constexpr int endBackdrop = 10;
inline constexpr int confetti = 11;
inline constexpr int endScreens = 12;
inline constexpr int newItems = 13;
// In front of every card's rays.
inline constexpr int newItemCards = 14;
inline constexpr int flyingIcons = 20;
inline constexpr int settings = 30;
} // namespace gw::canvasOrder
