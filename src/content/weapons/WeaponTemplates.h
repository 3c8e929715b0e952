#pragma once

namespace gw
{
class ItemController;

// The level visuals "items/<id>_<1..4>", everything in "shots/", the weapons' own effects and
// "hud/item_card".
void AddWeaponTemplates();

// For the templates of bag items, once `ItemVisual` is set: each gives its item what its weapon needs, the
// effect of a burst and the flight paths.
void EquipBigCannon(ItemController &item);
void EquipFighterJet(ItemController &item);
void EquipHelicopter(ItemController &item);
} // namespace gw
