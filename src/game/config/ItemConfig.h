#pragma once

#include "engine/scene/Template.h"
#include "game/config/Stats.h"

#include <array>

namespace gw
{
// One kind of item as the battle knows it. Its stats only seed the saved ones: play reads UnitManager.
struct ItemConfig
{
    std::string itemName;
    std::string unitId;
    std::vector<Sprite> iconsByLevel;
    Template ItemCard;
    Template ItemInfoPanelPrefab;
    ItemCategory category = ItemCategory::Attack;
    ItemType type = ItemType::None;
    ItemSupportType supportType = ItemSupportType::None;
    Template projectilePrefab;
    Sprite projectileSprite;
    // One for each level, or none.
    std::vector<UnitStats> levelStats;
    std::vector<Template> LevelPrefabs;
    std::string attackSFX;
    Template attackVFXPrefab;
    std::array<Template, itemLevelCount> mergeParticles;
    // Paid for an offer that is left in the tray.
    std::array<int, itemLevelCount> sellPricesByLevel{5, 5, 5, 5};
    // A weapon picks at random among this many of its best targets.
    int howManyEnemiesRandomTarget = 5;
};
} // namespace gw
