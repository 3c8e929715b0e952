/*
 * Holds the live save document of the ships and writes it back through SaveManager. OnStart loads
 * it and adds a seeded record for each configured ship that it lacks; until then the document is
 * absent and lookups find nothing. Upgrades change the records in place and save straight away,
 * and quitting saves once more.
 */
#include "game/progress/ShipManager.h"

#include "engine/core/Log.h"
#include "game/config/PlayerShipConfig.h"
#include "game/config/StatLimits.h"
#include "game/progress/SaveManager.h"

namespace gw
{
namespace
{
// Null means that the category concerns no ship stat. Otherwise the pointer leads into the given
// stats, so writing through it changes the record itself.
int *StatOf(ShipStats &stats, SkillTreeCategory category)
{
    switch (category)
    {
    case SkillTreeCategory::ShipsHP:
        return &stats.MaxHP;
    case SkillTreeCategory::ShieldCapacity:
        return &stats.ShieldCapacity;
    case SkillTreeCategory::MissileDamage:
        return &stats.missileAttackStats.aoeDamage;
    default:
        return nullptr;
    }
}

// A ship's record carries neither its kind nor its picture in its stats.
ShipStats SeededStats(const PlayerShipConfig &config)
{
    ShipStats stats = config.BaseStats;
    stats.shipType = {};
    stats.Icon = {};
    return stats;
}
} // namespace

void ShipManager::OnWake()
{
    if (ClaimInstance())
        GetNode().KeepAcrossLoads();
}

void ShipManager::OnStart()
{
    // The reader asks for this seed for each ship whose stats it reads, damaged or not, and takes
    // from it the fields that it must replace.
    const auto seed = [this](const ShipSaveData &ship) {
        for (const PlayerShipConfig *config : allShipConfigs)
            if (config->shipType == ship.shipType)
                return SeededStats(*config);
        return ShipStats();
    };
    _currentSave = SaveManager::Instance()->LoadShip({.ship = seed});
    for (const PlayerShipConfig *config : allShipConfigs)
    {
        // A loaded record wins over the configuration, which keeps bought upgrades.
        if (Find(config->shipType))
            continue;
        _currentSave->ships.push_back({config->shipType, SeededStats(*config)});
        Log::Info("[ApplySave] Yeni gemi eklendi: {}", NameOf(config->shipType));
    }
    Save();
}

void ShipManager::OnQuit()
{
    Save();
}

void ShipManager::Save()
{
    // Before OnStart has loaded the save there is nothing to write, and the stored document stays
    // as it is.
    if (_currentSave)
        SaveManager::Instance()->SaveShip(*_currentSave);
}

// The pointer leads into the ships vector, so adding a record may invalidate it. Only OnStart adds
// any.
ShipSaveData *ShipManager::Find(ShipType shipType)
{
    if (!_currentSave)
        return nullptr;
    const auto found = std::ranges::find(_currentSave->ships, shipType, &ShipSaveData::shipType);
    return found == _currentSave->ships.end() ? nullptr : &*found;
}

ShipSaveData *ShipManager::GetShipData(ShipType shipType)
{
    ShipSaveData *ship = Find(shipType);
    if (!ship)
        Log::Warning("[ShipManager] The save has no ship {}", NameOf(shipType));
    return ship;
}

void ShipManager::UpgradeShipStat(ShipType type, const std::function<void(ShipStats &)> &upgrade)
{
    ShipSaveData *ship = Find(type);
    if (!ship)
    {
        Log::Warning("[Upgrade] Ship bulunamadı: {}", NameOf(type));
        return;
    }
    upgrade(ship->stats);
    Save();
    Log::Info("[Upgrade] {} gemisinin istatistikleri güncellendi.{}", NameOf(type),
              ship->stats.missileAttackStats.aoeDamage);
}

void ShipManager::Upgrade()
{
    constexpr int extraDamage = 5;
    UpgradeShipStat(ShipType::Type1,
                    [](ShipStats &stats) { stats.missileAttackStats.aoeDamage += extraDamage; });
}

// The product is held within the stat limits before the cast drops its fraction: 15 times 1.1 is
// 16.5 and is stored as 16, if the limits allow it.
void ShipManager::UpgradeEveryShip(SkillTreeCategory category, float multiplier)
{
    for (const PlayerShipConfig *config : allShipConfigs)
    {
        int *stat = StatOf(Find(config->shipType)->stats, category);
        if (!stat)
        {
            // The category is the same for all ships, so if the first has no such stat, none has,
            // and nothing was changed.
            Log::Info("Herhangi bir Upgrade Yapılamadı");
            return;
        }
        // Reads through the pointer at each call, so the first report shows the old value and the
        // second the new one.
        const auto report = [&] {
            Log::Info("[Upgrade] {} {} {} güncellendi.", NameOf(category), NameOf(config->shipType), *stat);
        };
        report();
        *stat = static_cast<int>(WithinStatLimits(static_cast<float>(*stat) * multiplier));
        report();
        Save();
    }
}
} // namespace gw
