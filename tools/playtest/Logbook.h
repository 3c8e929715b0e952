#pragma once

#include "game/run/PhaseType.h"

#include <map>
#include <optional>
#include <vector>

namespace gw::playtest
{
// Follows the game frame by frame and writes down how each run went.
class Logbook
{
public:
    struct Wave
    {
        double seconds = 0;
        // The most that were alive at once.
        int crowd = 0;
        // To shield and hull together.
        float damageTaken = 0;
        // As they stood at its end.
        int power = 0;
        float hullShare = 1;
    };

    struct Run
    {
        int world = 0;
        bool won = false;
        bool ended = false;
        // The upgrades that it set out with.
        int skills = 0;
        std::vector<Wave> waves;
    };

    static int SkillsBought();

    // After every frame.
    void Watch();

    const std::vector<Run> &Runs() const { return _runs; }
    int RunsEnded() const;
    int WorldsWon() const;
    std::vector<int> RunsPerWorld() const;
    // Of all runs, the shortest first.
    std::vector<double> WaveSeconds() const;
    // For each of so many worlds, the meta gold that came in while the player was there over the game minutes
    // spent there; none for a world never played. The player is in a world from the start of a run there
    // until the start of the next run, so the end screens, the prize flight and the menu after a run count
    // for its world, and the menu before the first run for the first world.
    std::vector<std::optional<double>> MetaGoldPerMinuteByWorld(int worlds) const;

private:
    struct Stay
    {
        double seconds = 0;
        int metaGold = 0;
    };

    void WatchBattle();
    void WatchMetaGold();
    void EndWave();

    std::vector<Run> _runs;
    PhaseType _phase = PhaseType::Intro;
    double _phaseBegan = 0;
    Wave _wave;
    float _hullAndShield = 0;
    // By world index.
    std::map<int, Stay> _stays;
    int _world = 0;
    double _seen = 0;
    int _metaGold = 0;
};
} // namespace gw::playtest
