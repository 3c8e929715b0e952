#pragma once

#include "game/config/Stats.h"

#include <functional>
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

struct SaveReading;

// What the configuration first gave a record, for the fields of a saved one that cannot be read.
struct SaveSeeds
{
    std::function<UnitStats(const UnitSaveData &)> unit;
    std::function<ShipStats(const ShipSaveData &)> ship;
};

// A save document. The units' one fills only `units`, the ships' one only `ships`.
struct GameSaveData
{
    std::vector<UnitSaveData> units;
    std::vector<ShipSaveData> ships;
    std::vector<GameStatsSaveData> gameStats;

    // One compact line, with the fields in their declared order.
    std::string ToJson() const;
    // Record by record and field by field: missing fields keep their defaults and unknown ones are ignored. A
    // stat that cannot be read takes its seeded value, and a record that cannot be told apart, or one beyond
    // the most that the game can make, is left out. None for a text that is no such document.
    static std::optional<SaveReading> FromJson(std::string_view text, const SaveSeeds &seeds = {});
};

struct SaveReading
{
    GameSaveData document;
    // Where the document could not be read, such as "units[3].stats.Damage".
    std::vector<std::string> reseeded;
};
} // namespace gw
