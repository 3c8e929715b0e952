#include "playtest/Logbook.h"

#include "engine/core/Clock.h"
#include "game/progress/GameSaveData.h"
#include "game/run/GameManager.h"
#include "game/run/WorldManager.h"
#include "game/ship/PlayerShipController.h"

namespace gw::playtest
{
void Logbook::Watch()
{
    const Ref<GameManager> game = GameManager::Instance();
    const PhaseType phase = game ? game->CurrentPhaseType() : PhaseType::Intro;
    const PhaseType before = std::exchange(_phase, phase);
    if (phase == before || !game)
        return;
    if (before == PhaseType::Intro)
        _runs.push_back({.world = WorldManager::Instance()->CurrentWorldIndex()});
    if (before == PhaseType::Battle)
        EndWave();
    _runs.back().won = phase == PhaseType::Win;
    _runs.back().ended = game->HasEnded();
    _phaseBegan = Clock::Now();
}

void Logbook::EndWave()
{
    const PlayerShipController &ship = *GameManager::Instance()->PlayerShip;
    Run &run = _runs.back();
    run.waveSeconds.push_back(Clock::Now() - _phaseBegan);
    run.power = ship.CurrentTotalPower();
    run.hullShare = Clamp01(ship.Health / static_cast<float>(ship.currentShipType->stats.MaxHP));
}

int Logbook::RunsEnded() const
{
    return static_cast<int>(std::ranges::count(_runs, true, &Run::ended));
}

int Logbook::WorldsWon() const
{
    int won = 0;
    for (const Run &run : _runs)
        if (run.won)
            won = std::max(won, run.world + 1);
    return won;
}

std::vector<int> Logbook::RunsPerWorld() const
{
    std::vector<int> counts(_runs.empty() ? 0 : _runs.back().world + 1);
    for (const Run &run : _runs)
        ++counts.at(run.world);
    return counts;
}

std::vector<double> Logbook::WaveSeconds() const
{
    std::vector<double> all;
    for (const Run &run : _runs)
        all.insert(all.end(), run.waveSeconds.begin(), run.waveSeconds.end());
    std::ranges::sort(all);
    return all;
}
} // namespace gw::playtest
