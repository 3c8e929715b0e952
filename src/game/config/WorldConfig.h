#pragma once

#include "game/config/PlayerShipConfig.h"
#include "game/config/RerollConfig.h"
#include "game/config/WaveConfig.h"

namespace gw
{
// One world: the ship, waves, offers and prices of a run.
struct WorldConfig
{
    int worldId = 0; // keys its purchase counters
    std::string worldName;
    Sprite worldPreview;
    Sprite worldImage;
    Sprite worldShipImage;
    const PlayerShipConfig *playerShipConfig = nullptr;
    std::vector<WaveConfig> waveConfigs;
    std::vector<Template> islands;
    int StartGoldForThisWorld = 0;
    int RerollCostForThisWorld = 0;
    int NewGridCostForThisWorld = 0;
    RerollConfig rerollConfig;
    // The indices of the waves before which one purchase opens two cells.
    std::vector<int> atWhichWaveGridX2;
    // The factors by which each purchase of a run raises the next one's price.
    float NewGridCostIncrementEachWave = 0.1f;
    float RerollCostIncrementEachWave = 0.1f;
    // Meta gold.
    int WorldVictoryPrize = 0;
    int WorldDefaetPrize = 0;
    int worldIndex = 0;
    // Shown as new after a victory.
    std::vector<const ItemConfig *> WorldEndUnlockItems;
    std::vector<Template> portsOfWorld;
    float enemyHealthMultiplier = 1;
};
} // namespace gw
