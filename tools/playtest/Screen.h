#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace gw
{
class BSGrid;
class BSGridItem;
class Button;
class Node;
} // namespace gw

// What a player can see, and where they would put their finger.
namespace gw::playtest::screen
{
// It is lit, and nothing lies over it.
bool CanPress(const Button &button);
// The first such button in this part of the screen.
Button *PressableUnder(Node &part);

// Null outside a run.
BSGrid *Grid();
std::vector<BSGridItem *> DeckItems();
std::vector<BSGridItem *> TrayItems();
// In port, with the free offer rolled.
bool IsBagOpen();

Vec2 CellPoint(Int2 index);
// The middle of the item's anchor cell.
Vec2 AnchorPoint(const BSGridItem &item);
// A point at which a press picks up this item and no other.
std::optional<Vec2> GripOn(const BSGridItem &item);

// The scene, phase, wave and tutorial step: it changes whenever the player gets any further.
std::string Whereabouts();
} // namespace gw::playtest::screen
