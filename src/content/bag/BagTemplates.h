#pragma once

#include "engine/core/Math.h"

#include <array>

namespace gw
{
class BSManager;
class Node;

// Green, blue, purple and gold: an item's plate and its merge burst by level.
inline constexpr std::array itemLevelColors{Color::Hex(0x6fdc6a), Color::Hex(0x55b0ff), Color::Hex(0xbd7dff),
                                            Color::Hex(0xffcf3f)};

// What lies on what on the ship's deck. The parts of a level visual lie between `visual` and `badge`.
namespace deckOrder
{
inline constexpr int cell = 0;
inline constexpr int shadow = 1;
inline constexpr int plate = 2;
inline constexpr int pad = 3;
inline constexpr int highlight = 4;
inline constexpr int visual = 10;
inline constexpr int badge = 80;
inline constexpr int newCell = 90;
} // namespace deckOrder

// "bag/grid", "bag/cell", the bag items "items/<id>", "hud/item_info", the merge bursts
// "effects/merge_<1..4>", and the popups "effects/lucky" and "effects/bonus".
void AddBagTemplates();

// The game scene's bag manager and its tray. The interface gives it its canvas.
BSManager &BuildBag();
} // namespace gw
