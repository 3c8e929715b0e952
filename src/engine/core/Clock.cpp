/*
 * Advances real and game time by one frame, limiting the real step before scaling it.
 */
#include "engine/core/Clock.h"

#include <algorithm>

namespace gw
{
void Clock::BeginFrame(float realSeconds)
{
    _realFrameTime = std::clamp(realSeconds, 0.0f, longestFrame);
    _frameTime = _realFrameTime * _timeScale;
    _realNow += _realFrameTime;
    _now += _frameTime;
    ++_frameNumber;
}
} // namespace gw
