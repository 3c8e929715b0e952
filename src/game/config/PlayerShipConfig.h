#pragma once

#include "game/config/BSGridConfig.h"
#include "game/config/Stats.h"

namespace gw
{
// One of the player's ships. Its stats only seed the saved ones: play reads ShipManager.
struct PlayerShipConfig
{
    ShipType shipType{};
    ShipStats BaseStats;
    Template shipVisualPrefab;
    const BSGridConfig *gridCfg = nullptr;
};
} // namespace gw
