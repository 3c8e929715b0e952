/*
 * Compares the game's phase, gold and ship strength with those of the frame before, and turns the
 * changes into records. Leaving the intro opens a run, leaving a battle closes a wave, and later
 * phase changes update the latest run's outcome. Gold and time are booked on the current world in
 * all phases, the menu included. The queries at the end only summarise these records.
 */
#include "playtest/Logbook.h"

#include "engine/core/Clock.h"
#include "engine/storage/Preferences.h"
#include "game/config/GameConfig.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/SkillTreeManager.h"
#include "game/progress/GameSaveData.h"
#include "game/run/GameManager.h"
#include "game/run/WorldManager.h"
#include "game/ship/PlayerShipController.h"

namespace gw::playtest
{
int Logbook::SkillsBought()
{
    const auto &skills = GameConfig::Current().skillTree.Entries;
    return static_cast<int>(std::ranges::count_if(skills, SkillTreeManager::IsUnlocked));
}

void Logbook::Watch()
{
    const Ref<GameManager> game = GameManager::Instance();
    // No game counts as the intro, so the next run is seen as a new one.
    const PhaseType phase = game ? game->CurrentPhaseType() : PhaseType::Intro;
    const PhaseType before = std::exchange(_phase, phase);
    // Comes before the world can change below, so that the time up to this frame goes to the world
    // just left.
    WatchMetaGold();
    if (phase == PhaseType::Battle)
        WatchBattle();
    if (phase == before || !game)
        return;
    if (before == PhaseType::Intro)
    {
        _world = WorldManager::Instance()->CurrentWorldIndex();
        _runs.push_back({.world = _world, .skills = SkillsBought()});
    }
    // Must precede the reset of _phaseBegan, from which the wave's length is taken.
    if (before == PhaseType::Battle)
        EndWave();
    _runs.back().won = phase == PhaseType::Win;
    _runs.back().ended = game->HasEnded();
    _phaseBegan = Clock::Now();
}

void Logbook::WatchBattle()
{
    const PlayerShipController &ship = *GameManager::Instance()->PlayerShip;
    const float left = ship.Health + static_cast<float>(ship.currentShield);
    // Strength going from 100 to 70 and then to 90 adds 30: repairs do not cancel damage.
    _wave.damageTaken += std::max(0.f, std::exchange(_hullAndShield, left) - left);
    _wave.crowd = std::max(_wave.crowd, static_cast<int>(WorldManager::Instance()->AllEnemiesAlive().size()));
}

// Only gains count: what the skill tree costs is spent, not unearned.
void Logbook::WatchMetaGold()
{
    const double now = Clock::Now();
    const int metaGold = Preferences::GetInt(MainMenuManager::GoldKey);
    Stay &stay = _stays[_world];
    stay.seconds += now - std::exchange(_seen, now);
    stay.metaGold += std::max(0, metaGold - std::exchange(_metaGold, metaGold));
}

void Logbook::EndWave()
{
    const PlayerShipController &ship = *GameManager::Instance()->PlayerShip;
    _wave.seconds = Clock::Now() - _phaseBegan;
    _wave.power = ship.CurrentTotalPower();
    _wave.hullShare = Clamp01(ship.Health / static_cast<float>(ship.currentShipType->stats.MaxHP));
    _runs.back().waves.push_back(std::exchange(_wave, {}));
    // Starting from zero, the first frame of the next battle cannot count as damage.
    _hullAndShield = 0;
}

int Logbook::RunsEnded() const
{
    return static_cast<int>(std::ranges::count(_runs, true, &Run::ended));
}

int Logbook::WorldsWon() const
{
    // The highest world won decides: a win at index 2 gives 3.
    int won = 0;
    for (const Run &run : _runs)
        if (run.won)
            won = std::max(won, run.world + 1);
    return won;
}

std::vector<int> Logbook::RunsPerWorld() const
{
    // Sized by the latest run, so no earlier run may have been in a higher world, or at() throws.
    // Worlds 0, 0, 1 give 2 and 1.
    std::vector<int> counts(_runs.empty() ? 0 : _runs.back().world + 1);
    for (const Run &run : _runs)
        ++counts.at(run.world);
    return counts;
}

std::vector<double> Logbook::WaveSeconds() const
{
    std::vector<double> all;
    for (const Run &run : _runs)
        for (const Wave &wave : run.waves)
            all.push_back(wave.seconds);
    std::ranges::sort(all);
    return all;
}

std::vector<std::optional<double>> Logbook::MetaGoldPerMinuteByWorld(int worlds) const
{
    std::vector<std::optional<double>> perMinute(worlds);
    // A stay can exist without a run, from the menu before the first one, and is then left out. 90
    // gold in 180 seconds gives 30.
    for (const auto &[world, stay] : _stays)
        if (world < worlds && std::ranges::count(_runs, world, &Run::world) > 0 && stay.seconds > 0)
            perMinute[world] = stay.metaGold / (stay.seconds / 60);
    return perMinute;
}
} // namespace gw::playtest
