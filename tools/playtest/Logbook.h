#pragma once

#include "game/run/PhaseType.h"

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

private:
    void WatchBattle();
    void EndWave();

    std::vector<Run> _runs;
    PhaseType _phase = PhaseType::Intro;
    double _phaseBegan = 0;
    Wave _wave;
    float _hullAndShield = 0;
};
} // namespace gw::playtest
