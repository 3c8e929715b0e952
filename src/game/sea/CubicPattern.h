#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gw
{
// A strip of sea whose picture repeats. It scrolls while the ship is under way, and jumps back to its start
// after one repeat.
class CubicPattern final : public Component
{
public:
    float segmentLength = 40;

    // True in battle, and in the seaport until the port has arrived.
    static bool ShouldScroll();

private:
    void OnStart() override;
    void OnUpdate() override;

    Vec3 _startPos{0};
};
} // namespace gw
