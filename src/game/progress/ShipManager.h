#pragma once

#include "engine/scene/Singleton.h"
#include "game/progress/GameSaveData.h"

#include <functional>

namespace gw
{
struct PlayerShipConfig;

// The stats of the player's ships: seeded from the configuration, raised by the skill tree and saved.
class ShipManager : public Singleton<ShipManager>
{
public:
    std::vector<const PlayerShipConfig *> allShipConfigs;

    // The live record, or null with a warning.
    ShipSaveData *GetShipData(ShipType shipType);

    void UpgradeShipStat(ShipType type, const std::function<void(ShipStats &)> &upgrade);
    // Strengthens the first ship's missile.
    void Upgrade();
    // Multiplies one stat of every ship, dropping fractions.
    void UpgradeEveryShip(SkillTreeCategory category, float multiplier);

    // The records are seeded before anything else starts.
    int ExecutionOrder() const override { return -2000; }

private:
    void OnWake() override;
    void OnStart() override;
    void OnQuit() override;

    ShipSaveData *Find(ShipType shipType);
    void Save();

    std::optional<GameSaveData> _currentSave;
};
} // namespace gw
