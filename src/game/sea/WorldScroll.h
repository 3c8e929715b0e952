#pragma once

#include "engine/scene/Singleton.h"

namespace gw
{
// The ship never moves: the sea slides past it, at a speed that depends on the phase, and whatever drifts far
// enough astern is removed.
class WorldScroll final : public Singleton<WorldScroll>
{
public:
    float battleSpeed = 5;
    float seaportSpeed = 2;
    float destroyZ = -50;

    static float CurrentSpeed() { return _currentSpeed; }
    static void SetCurrentSpeed(float speed) { _currentSpeed = speed; }
    // How far the sea moves in this frame.
    static Vec3 ScrollDelta();
    static bool BeyondDestroyZ(const Node &node);

private:
    void OnWake() override;
    void OnUpdate() override;

    static inline float _currentSpeed = 0;
};
} // namespace gw
