#pragma once

#include "game/config/GameConfig.h"
#include "game/config/StatFields.h"
#include "game/config/StatLimits.h"

// What the data files may say about each record. A table calls
//   field(name, member)                 for a field that may be left out,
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

void Fields(ItemConfig &item, auto &&field)
{
    field.Required("itemName", item.itemName);
    field("unitId", item.unitId);
    field("iconsByLevel", item.iconsByLevel);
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
    field("sellPricesByLevel", item.sellPricesByLevel);
    field("howManyEnemiesRandomTarget", item.howManyEnemiesRandomTarget);

    field.Check("levelStats", item.levelStats.empty() || item.levelStats.size() == itemLevelCount,
                "must hold four entries or none");
    for (const UnitStats &stats : item.levelStats)
        field.Check("levelStats", IsWithinStatLimits(stats),
                    "holds a stat that is negative or far too large");
}

void Fields(BSGridItemConfig &item, auto &&field)
{
    field.Required("ConfigID", item.ConfigID);
    field.Required("Offsets", item.Offsets);
    field.Required("LevelSprites", item.LevelSprites);
    field.Required("Prefab", item.Prefab);
    field.Required("ItemConfig", item.ItemConfig);

    field.Check("LevelSprites", item.LevelSprites.size() <= itemLevelCount, "must hold at most four entries");
    field.Check("Offsets", item.Offsets.empty() || item.Offsets.front() == Int2(0, 0),
                "must begin with the anchor cell, [0, 0]");
    field.Check("ItemConfig",
                !item.ItemConfig || item.ItemConfig->LevelPrefabs.size() >= item.LevelSprites.size(),
                "needs one of its LevelPrefabs for each level that the item can reach");
}

void Fields(BSGridItemState &item, auto &&field)
{
    field.Required("CellIndices", item.CellIndices);
    field("Level", item.Level);
    field.Required("ConfigID", item.ConfigID);
    field("IsOnGrid", item.IsOnGrid);

    field.Check("Level", item.Level >= 0 && item.Level < itemLevelCount, "must be 0 to 3");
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
    field("ConfigId", initial.state.ConfigId);
}

void Fields(BSGridConfig &bag, auto &&field)
{
    field("ConfigID", bag.ConfigID);
    field.Required("Dimension", bag.Dimension);
    field.Check("Dimension", bag.Dimension.x > 0 && bag.Dimension.y > 0, "must be at least 1 by 1");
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

    field.Check("BaseStats", IsWithinStatLimits(ship.BaseStats),
                "needs hull points, and no stat that is negative or far too large");
}

void Fields(LevelData &level, auto &&field)
{
    field("moveSpeed", level.moveSpeed);
    field("turnSpeed", level.turnSpeed);
    field("maxHP", level.maxHP);
    field("damage", level.damage);
    field("attackCooldown", level.attackCooldown);
    field("attackRange", level.attackRange);
    field("detectionRange", level.detectionRange);
    field("enemyPrefab", level.enemyPrefab);
    field("bulletPrefab", level.bulletPrefab);
    field("bulletSprite", level.bulletSprite);
    field("projectileSpeed", level.projectileSpeed);
    field("levelSprite", level.levelSprite);
    field("levelColor", level.levelColor);

    field.Check("enemyPrefab", bool(level.enemyPrefab), "is missing");
}

void Fields(EnemyConfig &enemy, auto &&field)
{
    field("enemyName", enemy.enemyName);
    field.Required("attackStrategy", enemy.attackStrategy);
    field("gridSize", enemy.gridSize);
    field.Required("levels", ByLevel{enemy.levels});
    field("startLevel", enemy.startLevel);
    field("explosionVFX", enemy.explosionVFX);
    field("deadParticle", enemy.deadParticle);
    field("bulletHitParticle", enemy.bulletHitParticle);
    field("isFlying", enemy.isFlying);
    field("preCooldown", enemy.preCooldown);
    field("attackIdleVibes", enemy.attackIdleVibes);
    field("attackSwayAmplitude", enemy.attackSwayAmplitude);
    field("attackSwayPeriod", enemy.attackSwayPeriod);
    field("attackWobbleScale", enemy.attackWobbleScale);
    field("attackWobblePeriod", enemy.attackWobblePeriod);
}

void Fields(TimedEnemyEntry &entry, auto &&field)
{
    field.Required("enemyType", entry.enemyType);
    field("count", entry.count);
    field("spawnPosition", entry.spawnPosition);
    field("interval", entry.interval);
    field("startLevel", entry.startLevel);
}

void Fields(TimedEnemyGroup &group, auto &&field)
{
    field("atSecond", group.atSecond);
    field("entries", group.entries);
}

void Fields(ObstacleSpawnInfo &islands, auto &&field)
{
    field("spawnPosition", islands.spawnPosition);
    field("count", islands.count);
    field("spawnDistance", islands.spawnDistance);
    field("spawnInterval", islands.spawnInterval);
    field("delayBeforeStart", islands.delayBeforeStart);
}

void Fields(EnemySpawnInfo &batch, auto &&field)
{
    field.Required("enemyType", batch.enemyType);
    field("count", batch.count);
    field("spawnPosition", batch.spawnPosition);
    field("spawnDistance", batch.spawnDistance);
    field("spawnInterval", batch.spawnInterval);
    field("delayBeforeStart", batch.delayBeforeStart);
    field("startLevel", batch.startLevel);
}

void Fields(WaveConfig &wave, auto &&field)
{
    field("IsBossWave", wave.IsBossWave);
    field("spawnBatches", wave.spawnBatches);
    field("enemyTimeline", wave.enemyTimeline);
    field("InitialDelayTime", wave.InitialDelayTime);
    field("obstacleSpawns", wave.obstacleSpawns);
    field("waveEndGoldPrize", wave.waveEndGoldPrize);
}

void Fields(WorldConfig &world, auto &&field)
{
    field.Required("worldId", world.worldId);
    field.Required("worldName", world.worldName);
    field("worldPreview", world.worldPreview);
    field("worldImage", world.worldImage);
    field("worldShipImage", world.worldShipImage);
    field.Required("playerShipConfig", world.playerShipConfig);
    field.Required("waveConfigs", world.waveConfigs);
    field("islands", world.islands);
    field("StartGoldForThisWorld", world.StartGoldForThisWorld);
    field("RerollCostForThisWorld", world.RerollCostForThisWorld);
    field("NewGridCostForThisWorld", world.NewGridCostForThisWorld);
    field.Required("rerollConfig", world.rerollConfig.rerolls);
    field("atWhichWaveGridX2", world.atWhichWaveGridX2);
    field("NewGridCostIncrementEachWave", world.NewGridCostIncrementEachWave);
    field("RerollCostIncrementEachWave", world.RerollCostIncrementEachWave);
    field("WorldVictoryPrize", world.WorldVictoryPrize);
    field("WorldDefaetPrize", world.WorldDefaetPrize);
    field("worldIndex", world.worldIndex);
    field("WorldEndUnlockItems", world.WorldEndUnlockItems);
    field.Required("portsOfWorld", world.portsOfWorld);
    field("enemyHealthMultiplier", world.enemyHealthMultiplier);

    field.Check("enemyHealthMultiplier", world.enemyHealthMultiplier >= 1 && world.enemyHealthMultiplier <= 5,
                "must be 1 to 5");
    for (const WaveConfig &wave : world.waveConfigs)
        field.Check("islands", wave.obstacleSpawns.empty() || !world.islands.empty(),
                    "must not be empty, as a wave has islands");
}

void Fields(MetaUpgrades &upgrade, auto &&field)
{
    field("Type", upgrade.Type);
    field("TargetStat", upgrade.TargetStat);
    field("otherCategorys", upgrade.otherCategorys);
    field.Required("statMultiplier", upgrade.statMultiplier);

    field.Check("statMultiplier", upgrade.statMultiplier > 0, "must be above 0");
}

void Fields(SkillTreeEntry &entry, auto &&field)
{
    field.Required("MetaUpgrades", entry.MetaUpgrades);
    field("UpdateTıtleText", entry.UpdateTıtleText);
    field("UpgradeDescription", entry.UpgradeDescription);
    field("CenterIconLocked", entry.CenterIconLocked);
    field("CenterIconUnlocked", entry.CenterIconUnlocked);
    field("UpgradePrice", entry.UpgradePrice);
}

void Fields(KZSkillTreeConfig &tree, auto &&field)
{
    field("Entries", tree.Entries);
}
} // namespace gw
