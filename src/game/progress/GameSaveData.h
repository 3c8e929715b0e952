#pragma once

#include "game/config/Stats.h"

#include <optional>
#include <string>
#include <vector>

namespace gw
{
// The stats of one kind of item at one level, with every upgrade bought so far.
struct UnitSaveData
{
    gw::ItemType ItemType = gw::ItemType::None;
    ItemSupportType SupportType = ItemSupportType::None;
    int level = 0;
    UnitStats stats;
};

struct ShipSaveData
{
    ShipType shipType{};
    ShipStats stats;
};

struct GameStatsSaveData
{
    float BonusCoinsFromWaves = 0;
    int FreeUnitsAtWaveStart = 0;
};

// A save document. The units' one fills only `units`, the ships' one only `ships`.
struct GameSaveData
{
    std::vector<UnitSaveData> units;
    std::vector<ShipSaveData> ships;
    std::vector<GameStatsSaveData> gameStats;

    // One compact line, with the fields in their declared order.
    std::string ToJson() const;
    // Missing fields keep their defaults and unknown ones are ignored. None for a text that is no such
    // document.
    static std::optional<GameSaveData> FromJson(std::string_view text);
};
} // namespace gw
