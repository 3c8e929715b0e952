#pragma once

#include <chrono>

namespace gw
{
// Sleeps between frames, so that the game rests also where the driver does not wait for the monitor.
class FramePacer
{
public:
    // Returns when the next frame is due, with the seconds since the last one.
    float WaitForFrame(int refreshRate);
    // Forgets the time since the last frame.
    void Restart() { _lastFrame = _due = Timer::now(); }

private:
    using Timer = std::chrono::steady_clock;

    Timer::time_point _lastFrame = Timer::now();
    Timer::time_point _due = _lastFrame;
};
} // namespace gw
