/*
 * Sets the sea's speed from the phase each frame, and turns it into the step that drifting things
 * share.
 */
#include "game/sea/WorldScroll.h"

#include "engine/core/Clock.h"
#include "game/run/GameManager.h"

namespace gw
{
Vec3 WorldScroll::ScrollDelta()
{
    return -axis::forward * (_currentSpeed * Clock::FrameTime());
}

bool WorldScroll::BeyondDestroyZ(const Node &node)
{
    return node.Position().z <= Instance()->destroyZ;
}

void WorldScroll::OnWake()
{
    ClaimInstance();
}

void WorldScroll::OnUpdate()
{
    switch (GameManager::Instance()->CurrentPhaseType())
    {
    case PhaseType::Battle:
        _currentSpeed = battleSpeed;
        break;
    case PhaseType::Seaport:
        // Holds for the whole phase, moored or not; Port and CubicPattern check for the arrival
        // themselves.
        _currentSpeed = seaportSpeed;
        break;
    default:
        _currentSpeed = 0;
    }
}
} // namespace gw
