#pragma once

#include "game/run/PhaseType.h"

#include <vector>

namespace gw::playtest
{
// Follows the game frame by frame and writes down how each run went.
class Logbook
{
public:
    struct Run
    {
        int world = 0;
        bool won = false;
        bool ended = false;
        std::vector<double> waveSeconds;
        // As they stood at the end of its last wave.
        int power = 0;
        float hullShare = 1;
    };

    // After every frame.
    void Watch();

    const std::vector<Run> &Runs() const { return _runs; }
    int RunsEnded() const;
    int WorldsWon() const;
    std::vector<int> RunsPerWorld() const;
    // Of all runs, the shortest first.
    std::vector<double> WaveSeconds() const;

private:
    void EndWave();

    std::vector<Run> _runs;
    PhaseType _phase = PhaseType::Intro;
    double _phaseBegan = 0;
};
} // namespace gw::playtest
