#pragma once

#include "engine/scene/Singleton.h"
#include "game/progress/GameSaveData.h"

namespace gw
{
struct ItemConfig;
struct MetaUpgrades;

// The stats that items fight with: seeded from the configuration, raised by the skill tree and saved.
// Lookups hand out the live records, or null with a warning.
class UnitManager : public Singleton<UnitManager>
{
public:
    std::vector<const ItemConfig *> allUnitConfigs;

    // The lookup to use for an item of any kind: support items differ only in their support type.
    UnitSaveData *GetUnitData(const ItemConfig &config, int level);
    UnitSaveData *GetUnitData(ItemType unitType, int level);
    UnitSaveData *GetUnitData(ItemType unitType);
    // The stats of an item in play. Throws for a kind or level that was never seeded.
    static const UnitStats &StatsOf(const ItemConfig &config, int level);

    // Applies one purchase from the skill tree.
    void UpgradeUnitStat(const MetaUpgrades &metaUpgrades, SkillTreeCategory category, UnitStatType statType,
                         float multiplier);

    // The records are seeded before anything else starts.
    int ExecutionOrder() const override { return -2000; }

private:
    void OnWake() override;
    void OnStart() override;
    void OnQuit() override;

    UnitSaveData *Find(const ItemConfig &config, int level);
    UnitSaveData *Find(ItemType type, int level);
    void Save();
    void Seed(const ItemConfig &config);
    bool UpgradeEveryLevel(ItemType type, UnitStatType statType, float multiplier);

    std::optional<GameSaveData> _currentSave;
};
} // namespace gw
