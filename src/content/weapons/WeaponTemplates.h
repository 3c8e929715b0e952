#pragma once

#include <string_view>

namespace gw
{
class ItemController;

// The level visuals "items/<id>_<1..4>", everything in "shots/", the weapons' own effects and
// "hud/item_card". A level visual has its origin in the middle of the item's shape, and draws in the player
// ship's layer at orders 20 to 39.
void AddWeaponTemplates();

// For the template of a bag item, once its `ItemVisual` stands in the middle of the shape. Adds what the
// item needs at every level: a flyer's pad and flight paths, and the effect of a shell's burst.
void EquipItem(ItemController &item, std::string_view id);
} // namespace gw
