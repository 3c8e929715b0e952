#pragma once

#include "engine/scene/Singleton.h"
#include "game/progress/GameSaveData.h"

namespace gw
{
// Keeps the two save documents in the preferences. A document that cannot be read is put aside under another
// key, and loads as an empty one.
class SaveManager : public Singleton<SaveManager>
{
public:
    static constexpr std::string_view UnitSaveKey = "unit_save";
    static constexpr std::string_view ShipSaveKey = "ship_save";

    void SaveUnit(const GameSaveData &data);
    GameSaveData LoadUnit();
    void SaveShip(const GameSaveData &data);
    GameSaveData LoadShip();

private:
    void OnWake() override;
};
} // namespace gw
