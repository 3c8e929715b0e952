#pragma once

#include "game/config/GameConfig.h"
#include "game/config/StatFields.h"
#include "game/config/StatLimits.h"
#include "game/config/ValueRange.h"

#include <fmt/core.h>

#include <cstdlib>

// What the data files may say about each record. A table calls
//   field(name, member)                 for a field that may be left out,
//   field(name, member, range)          for a number, or a list of them, that must lie within the range,
//   field.Required(name, member)        for one that must be there and, if it is a list, not be empty,
//   field.Check(name, holds, problem)   for a rule about what has been read.
namespace gw
{
// Where a list has one entry for each level, each entry starts as a copy of the one before it, so the data
// says only what a level changes.
template <class List>
struct ByLevel
{
    List &levels;
};
template <class List>
ByLevel(List &) -> ByLevel<List>;

// A bag's cells are drawn as rows of text, the top row first: '.' empty, '#' locked, 'x' invisible, 'o' full.
struct CellDrawing
{
    BSGridState &state;
    Int2 dimension;
};

// A size in cells along X and Z.
inline bool IsCellSize(Int2 size)
{
    const auto withinSide = [](int cells) { return cells > 0 && cells <= limits::longestSide; };
    return withinSide(size.x) && withinSide(size.y);
}

void CheckCellSize(auto &field, std::string_view name, Int2 size)
{
    field.Check(name, IsCellSize(size),
                fmt::format("must be from 1 by 1 to {0} by {0}", limits::longestSide));
}

void Fields(ItemConfig &item, auto &&field)
{
    field.Required("itemName", item.itemName);
    field("unitId", item.unitId);
    field.Required("iconsByLevel", item.iconsByLevel);
    field("ItemCard", item.ItemCard);
    field("ItemInfoPanelPrefab", item.ItemInfoPanelPrefab);
    field("category", item.category);
    field("attackType", item.type); // its older name
    field("type", item.type);
    field("supportType", item.supportType);
    field("projectilePrefab", item.projectilePrefab);
    field("projectileSprite", item.projectileSprite);
    field("levelStats", ByLevel{item.levelStats});
    field("LevelPrefabs", item.LevelPrefabs);
    field("attackSFX", item.attackSFX);
    field("attackVFXPrefab", item.attackVFXPrefab);
    field("mergeParticles", item.mergeParticles);
    // The tray's offers are sold together, so a sale flies the icons of several prices at once.
    field("sellPricesByLevel", item.sellPricesByLevel, ValueRange{0, 2'000});
    // Targets are ranked before the pick, and fewer than a hundred are ever on screen.
    field("howManyEnemiesRandomTarget", item.howManyEnemiesRandomTarget, ValueRange{1, 100});

    field.Check("LevelPrefabs", item.LevelPrefabs.size() <= itemLevelCount, "must hold at most four entries");
    field.Check("iconsByLevel", item.iconsByLevel.size() <= itemLevelCount, "must hold at most four entries");
    // Dragged about in port, every item shows its panel.
    field.Check("ItemInfoPanelPrefab", bool(item.ItemInfoPanelPrefab), "is missing");

    // A weapon or a support item takes all that it does in battle from these; the others may have none. In
    // battle it has its card, and it is merged up through every level.
    const bool fights = item.category == ItemCategory::Attack || item.category == ItemCategory::Support;
    if (fights)
    {
        field.Check("levelStats", item.levelStats.size() == itemLevelCount,
                    "must hold four entries, as the item fights");
        // A cycle lasts at least a few frames, as an enemy's does, so that nothing fires, or divides by it,
        // without end. The save keeps its own zero for the items that never cycle.
        for (std::size_t level = 0; level < item.levelStats.size(); ++level)
            field.Check(fmt::format("levelStats[{}].Cooldown", level),
                        item.levelStats[level].Cooldown >= limits::period.least,
                        fmt::format("must be at least {}, as the item fights", limits::period.least));
        field.Check("ItemCard", bool(item.ItemCard), "is missing, as the item fights");
        field.Check(
            "mergeParticles",
            std::ranges::all_of(item.mergeParticles, [](const Template &effect) { return bool(effect); }),
            "is missing, as the item fights");
    }
    else
        field.Check("levelStats", item.levelStats.empty() || item.levelStats.size() == itemLevelCount,
                    "must hold four entries or none");
    // Every weapon but the drone, which strikes by itself, fires what this names.
    const bool shoots =
        item.category == ItemCategory::Attack && item.type != ItemType::Drone && item.type != ItemType::None;
    field.Check("projectilePrefab", !shoots || bool(item.projectilePrefab), "is missing, as the item shoots");
}

void Fields(BSGridItemConfig &item, auto &&field)
{
    field.Required("ConfigID", item.ConfigID, limits::identifier);
    // An item's placement is tried cell by cell against the bag for each of its offsets; it covers no more
    // cells than the largest bag has.
    field.Required("Offsets", item.Offsets, MostEntries{limits::longestSide * limits::longestSide});
    field.Required("LevelSprites", item.LevelSprites);
    field.Required("Prefab", item.Prefab);
    field.Required("ItemConfig", item.ItemConfig);

    field.Check("LevelSprites", item.LevelSprites.size() <= itemLevelCount, "must hold at most four entries");
    field.Check("Offsets", item.Offsets.empty() || item.Offsets.front() == Int2(0, 0),
                "must begin with the anchor cell, [0, 0]");
    for (const Int2 offset : item.Offsets)
        field.Check("Offsets",
                    std::abs(offset.x) < limits::longestSide && std::abs(offset.y) < limits::longestSide,
                    fmt::format("must lie within {} cells of the anchor", limits::longestSide - 1));
    field.Check("ItemConfig",
                !item.ItemConfig || item.ItemConfig->LevelPrefabs.size() >= item.LevelSprites.size(),
                "needs one of its LevelPrefabs for each level that the item can reach");
    field.Check("ItemConfig",
                !item.ItemConfig || item.ItemConfig->iconsByLevel.size() >= item.LevelSprites.size(),
                "needs one of its iconsByLevel for each level that the item can reach");
}

void Fields(BSGridItemState &item, auto &&field)
{
    field.Required("CellIndices", item.CellIndices);
    field("Level", item.Level, ValueRange{0, itemLevelCount - 1});
    field.Required("ConfigID", item.ConfigID, limits::identifier);
    field("IsOnGrid", item.IsOnGrid);
}

// The state that a run finds a bag of this size in.
struct InitialBagState
{
    BSGridState &state;
    Int2 dimension;
};

void Fields(InitialBagState initial, auto &&field)
{
    field("ItemStates", initial.state.ItemStates);
    field("CellStates", CellDrawing{initial.state, initial.dimension});
    field("ConfigId", initial.state.ConfigId, limits::identifier);
}

void Fields(BSGridConfig &bag, auto &&field)
{
    field("ConfigID", bag.ConfigID, limits::identifier);
    field.Required("Dimension", bag.Dimension);
    CheckCellSize(field, "Dimension", bag.Dimension);
    field("InitialState", InitialBagState{bag.InitialState, bag.Dimension});
    field.Required("Prefab", bag.Prefab);

    for (const auto &item : bag.InitialState.ItemStates)
        for (const Int2 cell : item->CellIndices)
            field.Check("InitialState.ItemStates",
                        cell.x >= 0 && cell.x < bag.Dimension.x && cell.y >= 0 && cell.y < bag.Dimension.y,
                        "holds an item that lies outside the bag");
}

void Fields(PlayerShipConfig &ship, auto &&field)
{
    field.Required("shipType", ship.shipType);
    field.Required("BaseStats", ship.BaseStats);
    field.Required("shipVisualPrefab", ship.shipVisualPrefab);
    field.Required("gridCfg", ship.gridCfg);
}

void Fields(LevelData &level, auto &&field)
{
    field("moveSpeed", level.moveSpeed, limits::speed);
    // Degrees a second: a boat that cannot turn never comes about to the ship.
    field("turnSpeed", level.turnSpeed, ValueRange{1, 36'000});
    // The world's multiplier raises hit points at most fivefold, well within an int.
    field("maxHP", level.maxHP, ValueRange{1, statLimit});
    field("damage", level.damage, ValueRange{0, statLimit});
    field("attackCooldown", level.attackCooldown, limits::period);
    // An enemy that could not come within its range, or notice the ship, would hold the wave for ever.
    field("attackRange", level.attackRange, ValueRange{0.5, limits::distance.most});
    field("detectionRange", level.detectionRange, ValueRange{1, limits::distance.most});
    field("enemyPrefab", level.enemyPrefab);
    field("bulletPrefab", level.bulletPrefab);
    field("bulletSprite", level.bulletSprite);
    // None for an enemy that fires nothing.
    field("projectileSpeed", level.projectileSpeed, ValueRange{0, limits::speed.most});
    field("levelSprite", level.levelSprite);
    field("levelColor", level.levelColor);

    field.Check("enemyPrefab", bool(level.enemyPrefab), "is missing");
}

void Fields(EnemyConfig &enemy, auto &&field)
{
    field("enemyName", enemy.enemyName);
    field.Required("attackStrategy", enemy.attackStrategy);
    field("gridSize", enemy.gridSize);
    CheckCellSize(field, "gridSize", enemy.gridSize);
    field.Required("levels", ByLevel{enemy.levels});
    field("startLevel", enemy.startLevel);
    field("explosionVFX", enemy.explosionVFX);
    field("deadParticle", enemy.deadParticle);
    field("bulletHitParticle", enemy.bulletHitParticle);
    field("isFlying", enemy.isFlying);
    field("preCooldown", enemy.preCooldown);
    field("attackIdleVibes", enemy.attackIdleVibes);
    // In metres, and as a part of the enemy's size.
    field("attackSwayAmplitude", enemy.attackSwayAmplitude, ValueRange{0, 10});
    field("attackSwayPeriod", enemy.attackSwayPeriod, limits::period);
    field("attackWobbleScale", enemy.attackWobbleScale, ValueRange{0, 10});
    field("attackWobblePeriod", enemy.attackWobblePeriod, limits::period);
}

void Fields(TimedEnemyEntry &entry, auto &&field)
{
    field.Required("enemyType", entry.enemyType);
    field("count", entry.count, limits::spawnCount);
    field("spawnPosition", entry.spawnPosition);
    field("interval", entry.interval, limits::waitSeconds);
    field("startLevel", entry.startLevel);
}

void Fields(TimedEnemyGroup &group, auto &&field)
{
    field("atSecond", group.atSecond, limits::waitSeconds);
    // Each entry runs a routine of its own, and each may send a couple of hundred enemies.
    field("entries", group.entries, MostEntries{50});
}

void Fields(ObstacleSpawnInfo &islands, auto &&field)
{
    field("spawnPosition", islands.spawnPosition);
    field("count", islands.count, limits::spawnCount);
    field("spawnDistance", islands.spawnDistance, limits::distance);
    field("spawnInterval", islands.spawnInterval, limits::waitSeconds);
    field("delayBeforeStart", islands.delayBeforeStart, limits::waitSeconds);
}

void Fields(EnemySpawnInfo &batch, auto &&field)
{
    field.Required("enemyType", batch.enemyType);
    field("count", batch.count, limits::spawnCount);
    field("spawnPosition", batch.spawnPosition);
    field("spawnDistance", batch.spawnDistance, limits::distance);
    field("spawnInterval", batch.spawnInterval, limits::waitSeconds);
    field("delayBeforeStart", batch.delayBeforeStart, limits::waitSeconds);
    field("startLevel", batch.startLevel);
}

void Fields(WaveConfig &wave, auto &&field)
{
    field("IsBossWave", wave.IsBossWave);
    // Each batch and each group of the timeline sends its enemies, or its islands, into the same battle.
    field("spawnBatches", wave.spawnBatches, MostEntries{50});
    field("enemyTimeline", wave.enemyTimeline, MostEntries{100});
    field("InitialDelayTime", wave.InitialDelayTime, limits::waitSeconds);
    field("obstacleSpawns", wave.obstacleSpawns, MostEntries{50});
    field("waveEndGoldPrize", wave.waveEndGoldPrize, limits::paidInIcons);
}

// The items of one offer, which share the tray: the more there are, the smaller each is drawn to fit its
// frame.
inline constexpr MostEntries longestOffer{12};

void Fields(WorldConfig &world, auto &&field)
{
    field.Required("worldId", world.worldId, limits::identifier);
    field.Required("worldName", world.worldName);
    field("worldPreview", world.worldPreview);
    field("worldImage", world.worldImage);
    field("worldShipImage", world.worldShipImage);
    field.Required("playerShipConfig", world.playerShipConfig);
    // Every wave is a battle and a visit to port, and the progress bar is cut into one share for each.
    field.Required("waveConfigs", world.waveConfigs, MostEntries{100});
    field("islands", world.islands);
    field("StartGoldForThisWorld", world.StartGoldForThisWorld, limits::gold);
    field("RerollCostForThisWorld", world.RerollCostForThisWorld, limits::gold);
    field("NewGridCostForThisWorld", world.NewGridCostForThisWorld, limits::gold);
    // One offer for each wave, in turn.
    field.Required("rerollConfig", world.rerollConfig.rerolls, MostEntries{100});
    // Wave indices; no world has nearly a thousand waves.
    field("atWhichWaveGridX2", world.atWhichWaveGridX2, ValueRange{0, 999});
    // Each purchase multiplies the next price by the factor, and the price is held within an int.
    field("NewGridCostIncrementEachWave", world.NewGridCostIncrementEachWave, ValueRange{0.1, 10});
    field("RerollCostIncrementEachWave", world.RerollCostIncrementEachWave, ValueRange{0.1, 10});
    field("WorldVictoryPrize", world.WorldVictoryPrize, limits::paidInIcons);
    field("WorldDefaetPrize", world.WorldDefaetPrize, limits::paidInIcons);
    // The world's place, which the loader checks against the file's.
    field("worldIndex", world.worldIndex, ValueRange{0, 999});
    field("WorldEndUnlockItems", world.WorldEndUnlockItems);
    field.Required("portsOfWorld", world.portsOfWorld);
    // Scales every enemy's hit points: at most fivefold, well within an int, and at least a tenth for an
    // easier world, which still leaves an enemy a whole hit point as they are rounded up.
    field("enemyHealthMultiplier", world.enemyHealthMultiplier, ValueRange{0.1, 5});

    for (const WaveConfig &wave : world.waveConfigs)
        field.Check("islands", wave.obstacleSpawns.empty() || !world.islands.empty(),
                    "must not be empty, as a wave has islands");
}

void Fields(MetaUpgrades &upgrade, auto &&field)
{
    field("Type", upgrade.Type);
    field("TargetStat", upgrade.TargetStat);
    field("otherCategorys", upgrade.otherCategorys);
    // A skill changes a stat by a step, never to nothing or to the stat's limit at once.
    field.Required("statMultiplier", upgrade.statMultiplier, ValueRange{0.1, 10});
}

void Fields(SkillTreeEntry &entry, auto &&field)
{
    field.Required("MetaUpgrades", entry.MetaUpgrades);
    field("UpdateTıtleText", entry.UpdateTıtleText);
    field("UpgradeDescription", entry.UpgradeDescription);
    field("CenterIconLocked", entry.CenterIconLocked);
    field("CenterIconUnlocked", entry.CenterIconUnlocked);
    field("UpgradePrice", entry.UpgradePrice, limits::gold);
}

void Fields(KZSkillTreeConfig &tree, auto &&field)
{
    // The menu lays out a node and a line for every entry, and each bought skill is applied at every start.
    field.Required("Entries", tree.Entries, MostEntries{300});
}
} // namespace gw
