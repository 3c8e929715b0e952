#pragma once

#include "engine/scene/Singleton.h"
#include "game/progress/GameSaveData.h"

namespace gw
{
// Keeps the two save documents in the preferences. A document that cannot be read at all is put aside under
// another key, and loads as an empty one; one that can be read in part keeps what can be read, takes its
// seeds for the rest, and is put aside as it was too.
class SaveManager : public Singleton<SaveManager>
{
public:
    static constexpr std::string_view UnitSaveKey = "unit_save";
    static constexpr std::string_view ShipSaveKey = "ship_save";

    void SaveUnit(const GameSaveData &data);
    GameSaveData LoadUnit(const SaveSeeds &seeds);
    void SaveShip(const GameSaveData &data);
    GameSaveData LoadShip(const SaveSeeds &seeds);

private:
    void OnWake() override;
};
} // namespace gw
