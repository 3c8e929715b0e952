#pragma once

#include "game/config/Enums.h"

#include <vector>

namespace gw
{
struct EnemyConfig;

// Enemies of one kind that come from one side.
struct TimedEnemyEntry
{
    const EnemyConfig *enemyType = nullptr;
    int count = 1;
    EnemySpawnPosition spawnPosition = EnemySpawnPosition::Left;
    float interval = 0; // seconds from one to the next
    StartLevel startLevel = StartLevel::Level1;
};

// Entries that all begin at the same second of a wave.
struct TimedEnemyGroup
{
    float atSecond = 0;
    std::vector<TimedEnemyEntry> entries;
};

// Islands that drift by on one side.
struct ObstacleSpawnInfo
{
    ObstacleSpawnPosition spawnPosition = ObstacleSpawnPosition::Left;
    int count = 0;
    float spawnDistance = 20; // sideways from the ship
    float spawnInterval = 0;
    float delayBeforeStart = 0;
};

// A batch outside the timeline. A wave may list them, but only the timeline spawns.
struct EnemySpawnInfo
{
    const EnemyConfig *enemyType = nullptr;
    int count = 0;
    EnemySpawnPosition spawnPosition = EnemySpawnPosition::Left;
    float spawnDistance = 10;
    float spawnInterval = 0;
    float delayBeforeStart = 0;
    StartLevel startLevel = StartLevel::Level1;
};

// One battle between two ports.
struct WaveConfig
{
    bool IsBossWave = false;
    std::vector<EnemySpawnInfo> spawnBatches;
    std::vector<TimedEnemyGroup> enemyTimeline;
    float InitialDelayTime = 0;
    std::vector<ObstacleSpawnInfo> obstacleSpawns;
    // In-run gold. A world's last wave pays none.
    int waveEndGoldPrize = 0;
};
} // namespace gw
