/*
 * Holds the live save document of the units, with one record for each item type, support type and
 * level. OnStart loads it and then seeds the levels that it lacks from the configurations, so
 * saved upgrades survive. Lookups hand out pointers or references into that document, which
 * upgrades change in place before saving. Purchases that name no unit type or unit stat are passed
 * on to ShipManager.
 */
#include "game/progress/UnitManager.h"

#include "engine/core/Log.h"
#include "game/config/ItemConfig.h"
#include "game/config/KZSkillTreeConfig.h"
#include "game/config/StatFields.h"
#include "game/config/StatLimits.h"
#include "game/menu/MainMenuManager.h"
#include "game/progress/SaveManager.h"
#include "game/progress/ShipManager.h"
#include "game/tutorial/FTUEMetaManager.h"

#include <utility>

namespace gw
{
namespace
{
// Null both before the save is loaded and when nothing matches. The pointer leads into the units
// vector, so it may dangle once Seed adds a record.
UnitSaveData *FirstUnit(std::optional<GameSaveData> &save, auto matches)
{
    if (!save)
        return nullptr;
    const auto found = std::ranges::find_if(save->units, matches);
    return found == save->units.end() ? nullptr : &*found;
}

UnitSaveData *WarnIfNone(UnitSaveData *unit, ItemType type)
{
    if (!unit)
        Log::Warning("[UnitManager] Save'de unit yok: {}", NameOf(type));
    return unit;
}

// What a kind's record starts with at a level: its configured stats, or nothing for a kind without any.
UnitStats SeededStats(const ItemConfig &config, int level)
{
    // With stats configured for 3 levels, levels 0 to 2 are found and level 3 gets default stats.
    const bool configured = level >= 0 && level < std::ssize(config.levelStats);
    return configured ? config.levelStats[level] : UnitStats();
}

void Multiply(float &stat, float multiplier)
{
    stat *= multiplier;
}

// Halves go to the even neighbour.
void Multiply(int &stat, float multiplier)
{
    // Within the limits, 5 times 1.5 is 7.5 and becomes 8, while 3 times 1.5 is 4.5 and becomes 4.
    // The limits come before the cast because converting a float beyond int's range is undefined.
    stat = static_cast<int>(std::nearbyint(WithinStatLimits(static_cast<float>(stat) * multiplier)));
}

// The stat types are numbered like the fields of the stats, from 1.
void Upgrade(UnitSaveData &unit, UnitStatType statType, float multiplier)
{
    // The count rises before the comparison, so stat type 3 picks the third field that Fields
    // visits and 0 picks none. Reordering the fields there without renumbering UnitStatType would
    // send upgrades to the wrong stat.
    int fieldNumber = 0;
    Fields(unit.stats, [&]<class T>(std::string_view name, T &stat) {
        if (++fieldNumber != static_cast<int>(statType))
            return;
        // Built once and logged on both sides of the change. The value logged between is the
        // damage, whichever stat is upgraded.
        const std::string report =
            fmt::format("[Upgrade] {} {} {} {} güncellendi.", NameOf(unit.ItemType), NameOf(statType),
                        std::same_as<T, int> ? "int" : "float", name);
        Log::Info("{}", report);
        Log::Info("{}", unit.stats.Damage);
        Multiply(stat, multiplier);
        Log::Info("{}", unit.stats.Damage);
        Log::Info("{}", report);
    });
    // Multiply does not limit floats, so the whole record is brought within the limits here.
    unit.stats = WithinStatLimits(unit.stats);
}
} // namespace

void UnitManager::OnWake()
{
    if (ClaimInstance())
        GetNode().KeepAcrossLoads();
}

void UnitManager::OnStart()
{
    // Matches on type and support type, as the Find that Seed uses does, so a repaired record and
    // a newly added one start from the same configuration.
    const auto seed = [this](const UnitSaveData &unit) {
        for (const ItemConfig *config : allUnitConfigs)
            if (config->type == unit.ItemType && config->supportType == unit.SupportType)
                return SeededStats(*config, unit.level);
        return UnitStats();
    };
    _currentSave = SaveManager::Instance()->LoadUnit({.unit = seed});
    // This must follow the load: Seed looks for each level in the loaded document and writes to
    // it.
    for (const ItemConfig *config : allUnitConfigs)
        Seed(*config);
}

void UnitManager::OnQuit()
{
    Save();
}

void UnitManager::Save()
{
    if (_currentSave)
        SaveManager::Instance()->SaveUnit(*_currentSave);
}

// Adds the levels that the save lacks, and leaves the others with their upgrades.
void UnitManager::Seed(const ItemConfig &config)
{
    for (int level = 0; level < itemLevelCount; ++level)
    {
        if (Find(config, level))
            continue;
        _currentSave->units.push_back({config.type, config.supportType, level, SeededStats(config, level)});
        Log::Info("[ApplySave] Yeni unit eklendi: {}", config.unitId);
        // Saves after each added level, so a save that lacks nothing is not rewritten at startup.
        Save();
    }
}

UnitSaveData *UnitManager::Find(const ItemConfig &config, int level)
{
    return FirstUnit(_currentSave, [&](const UnitSaveData &unit) {
        return unit.ItemType == config.type && unit.SupportType == config.supportType && unit.level == level;
    });
}

// Ignores the support type: when two records share a type and level, the one earlier in the save
// is returned.
UnitSaveData *UnitManager::Find(ItemType type, int level)
{
    return FirstUnit(_currentSave,
                     [&](const UnitSaveData &unit) { return unit.ItemType == type && unit.level == level; });
}

UnitSaveData *UnitManager::GetUnitData(const ItemConfig &config, int level)
{
    return WarnIfNone(Find(config, level), config.type);
}

UnitSaveData *UnitManager::GetUnitData(ItemType unitType, int level)
{
    return WarnIfNone(Find(unitType, level), unitType);
}

// Takes the first record of the type, whatever its level or support type.
UnitSaveData *UnitManager::GetUnitData(ItemType unitType)
{
    const auto isOfKind = [&](const UnitSaveData &unit) { return unit.ItemType == unitType; };
    return WarnIfNone(FirstUnit(_currentSave, isOfKind), unitType);
}

// Throws where GetUnitData would warn and return null, since a reference cannot be empty. It
// refers to the live record, so later upgrades show through it.
const UnitStats &UnitManager::StatsOf(const ItemConfig &config, int level)
{
    if (const UnitSaveData *unit = Instance()->Find(config, level))
        return unit->stats;
    throw std::out_of_range(fmt::format("[UnitManager] {} has no level {}", config.itemName, level));
}

void UnitManager::UpgradeUnitStat(const MetaUpgrades &metaUpgrades, SkillTreeCategory category,
                                  UnitStatType statType, float multiplier)
{
    // The ship upgrade reports no result, so the tutorial step below follows it in any case. A
    // unit upgrade that finds a level missing returns before that step and leaves Phase3 set. The
    // exchange clears the flag, so one purchase refreshes the menu once.
    if (statType == UnitStatType::None || metaUpgrades.Type == ItemType::None)
        ShipManager::Instance()->UpgradeEveryShip(category, multiplier);
    else if (!UpgradeEveryLevel(metaUpgrades.Type, statType, multiplier))
        return;

    // The menu's tutorial waits for this purchase. Setting the gold again refreshes its labels and buttons.
    if (std::exchange(FTUEMetaManager::Phase3, false))
        MainMenuManager::Instance()->SetGold(MainMenuManager::Instance()->Gold());
}

bool UnitManager::UpgradeEveryLevel(ItemType type, UnitStatType statType, float multiplier)
{
    for (int level = 0; level < itemLevelCount; ++level)
    {
        UnitSaveData *unit = Find(type, level);
        if (!unit)
        {
            Log::Warning("[Upgrade] unit bulunamadı: {}", NameOf(type));
            return false;
        }
        Upgrade(*unit, statType, multiplier);
    }
    // One save covers all the levels, after the last has been multiplied.
    Save();
    return true;
}
} // namespace gw
