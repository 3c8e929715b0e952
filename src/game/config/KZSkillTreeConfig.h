#pragma once

#include "engine/assets/Sprite.h"
#include "game/config/Enums.h"

#include <string>
#include <vector>

namespace gw
{
// What a skill changes: one stat of one weapon or, when it does not name both, a stat of every ship.
struct MetaUpgrades
{
    ItemType Type = ItemType::None;
    UnitStatType TargetStat = UnitStatType::None;
    SkillTreeCategory otherCategorys = SkillTreeCategory::none;
    float statMultiplier = 0;
};

struct SkillTreeEntry
{
    gw::MetaUpgrades MetaUpgrades;
    std::string UpdateTıtleText;
    std::string UpgradeDescription;
    Sprite CenterIconLocked;
    Sprite CenterIconUnlocked;
    // Not authored: the skill tree fills these in from the entry's place.
    std::string PlayerPrefsIntKey;
    int PlayerPrefsIntValue = 0;
    int UpgradePrice = 0;
};

// The permanent upgrades, in the order in which they are bought.
struct KZSkillTreeConfig
{
    std::vector<SkillTreeEntry> Entries;
};
} // namespace gw
