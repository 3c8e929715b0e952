/*
 * Moves save documents between the preferences and the managers that own them, as JSON text under
 * one key for each kind. Saving replaces the whole text and flushes at once. Loading passes the
 * caller's seeds to the parser and returns an empty document when there is no text or none of it
 * can be used, so callers must add the records they need.
 */
#include "game/progress/SaveManager.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

namespace gw
{
namespace
{
// Names the first few places, so that the warning stays one short line however much was damaged.
std::string Listed(const std::vector<std::string> &places)
{
    constexpr std::size_t namedPlaces = 5;
    std::string list;
    for (std::size_t index = 0; index < std::min(places.size(), namedPlaces); ++index)
        list += (index == 0 ? "" : ", ") + places[index];
    // Seven places give five names and "and 2 more".
    if (places.size() > namedPlaces)
        list += fmt::format(" and {} more", places.size() - namedPlaces);
    return list;
}

void Save(std::string_view key, std::string_view kind, const GameSaveData &data)
{
    Preferences::SetText(key, data.ToJson());
    Preferences::Flush();
    Log::Info("[SaveManager] {} data saved.", kind);
}

GameSaveData Load(std::string_view key, std::string_view kind, const SaveSeeds &seeds)
{
    if (!Preferences::HasText(key))
    {
        Log::Info("[SaveManager] {} kaydı bulunamadı, yeni kayıt oluşturuluyor.", kind);
        return {};
    }
    std::optional<SaveReading> reading = GameSaveData::FromJson(Preferences::GetText(key), seeds);
    if (!reading)
    {
        Preferences::KeepUnreadable(key);
        return {};
    }
    // The damaged text is put aside now because the caller's next save overwrites this key with
    // the repaired document.
    if (!reading->reseeded.empty())
        Preferences::KeepUnreadable(
            key, fmt::format("at {}, which start again as they were first seeded while the rest is kept",
                             Listed(reading->reseeded)));
    Log::Info("[SaveManager] {} data loaded.", kind);
    // The document is a member of the optional, so without the move it would be copied.
    return std::move(reading->document);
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

GameSaveData SaveManager::LoadUnit(const SaveSeeds &seeds)
{
    return Load(UnitSaveKey, "Unit", seeds);
}

void SaveManager::SaveShip(const GameSaveData &data)
{
    Save(ShipSaveKey, "Ship", data);
}

GameSaveData SaveManager::LoadShip(const SaveSeeds &seeds)
{
    return Load(ShipSaveKey, "Ship", seeds);
}
} // namespace gw
