#include "platform/desktop/FramePacer.h"

#include <algorithm>
#include <thread>

namespace gw
{
float FramePacer::WaitForFrame(int refreshRate)
{
    // A touch faster than the monitor, so that vertical sync sets the pace where there is one.
    const auto period = Timer::duration(std::chrono::seconds(1)) / (refreshRate + 1);
    _due = std::max(_due + period, Timer::now());
    std::this_thread::sleep_until(_due);

    const Timer::time_point now = Timer::now();
    const std::chrono::duration<float> elapsed = now - _lastFrame;
    _lastFrame = now;
    return elapsed.count();
}
} // namespace gw
