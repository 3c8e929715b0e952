#pragma once

#include "engine/core/System.h"

#include <cstdint>

namespace gw
{
// Game time, which the time scale slows or freezes, and real time, which it does not. Both stand still within
// a frame.
class Clock : public System<Clock>
{
public:
    static constexpr float physicsStep = 0.02f;
    static constexpr float longestFrame = 0.1f;
    // Sums of frame times fall a hair short of round figures; deadlines forgive this much.
    static constexpr double tolerance = 1e-5;

    static double Now() { return Current()._now; }
    static double RealNow() { return Current()._realNow; }
    static float FrameTime() { return Current()._frameTime; }
    static float RealFrameTime() { return Current()._realFrameTime; }
    static std::int64_t FrameNumber() { return Current()._frameNumber; }

    static float TimeScale() { return Current()._timeScale; }
    // Takes effect with the next frame.
    static void SetTimeScale(float scale) { Current()._timeScale = scale; }

    void BeginFrame(float realSeconds);

private:
    double _now = 0;
    double _realNow = 0;
    float _frameTime = 0;
    float _realFrameTime = 0;
    float _timeScale = 1;
    std::int64_t _frameNumber = 0;
};
} // namespace gw
