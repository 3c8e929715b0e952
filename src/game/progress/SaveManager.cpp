#include "game/progress/SaveManager.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "game/config/StatLimits.h"

namespace gw
{
namespace
{
bool IsPlayable(const GameSaveData &data)
{
    const auto isWithinLimits = [](const auto &record) { return IsWithinStatLimits(record.stats); };
    return std::ranges::all_of(data.units, isWithinLimits) && std::ranges::all_of(data.ships, isWithinLimits);
}

void Save(std::string_view key, std::string_view kind, const GameSaveData &data)
{
    Preferences::SetText(key, data.ToJson());
    Preferences::Flush();
    Log::Info("[SaveManager] {} data saved.", kind);
}

GameSaveData Load(std::string_view key, std::string_view kind)
{
    if (!Preferences::HasText(key))
    {
        Log::Info("[SaveManager] {} kaydı bulunamadı, yeni kayıt oluşturuluyor.", kind);
        return {};
    }
    const std::optional<GameSaveData> data = GameSaveData::FromJson(Preferences::GetText(key));
    if (!data || !IsPlayable(*data))
    {
        Preferences::KeepUnreadable(key);
        return {};
    }
    Log::Info("[SaveManager] {} data loaded.", kind);
    return *data;
}
} // namespace

void SaveManager::OnWake()
{
    if (ClaimInstance())
        GetNode().KeepAcrossLoads();
}

void SaveManager::SaveUnit(const GameSaveData &data)
{
    Save(UnitSaveKey, "Unit", data);
}

GameSaveData SaveManager::LoadUnit()
{
    return Load(UnitSaveKey, "Unit");
}

void SaveManager::SaveShip(const GameSaveData &data)
{
    Save(ShipSaveKey, "Ship", data);
}

GameSaveData SaveManager::LoadShip()
{
    return Load(ShipSaveKey, "Ship");
}
} // namespace gw
