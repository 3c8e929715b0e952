#pragma once

namespace gw
{
class BSManager;

// What lies on what on the ship's deck. The parts of a level visual lie between `plate` and `badge`.
namespace deckOrder
{
inline constexpr int cell = 0;
inline constexpr int shadow = 1;
inline constexpr int plate = 2;
inline constexpr int badge = 80;
inline constexpr int newCell = 90;
} // namespace deckOrder

// "bag/grid", "bag/cell", the bag items "items/<id>", "hud/item_info", the merge bursts
// "effects/merge_<1..4>", and the popups "effects/lucky" and "effects/bonus".
void AddBagTemplates();

// The game scene's bag manager and its tray. The interface gives it its canvas.
BSManager &BuildBag();
} // namespace gw
