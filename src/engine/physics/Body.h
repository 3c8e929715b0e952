#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gw
{
// Carries its node and that node's colliders along by a velocity, a physics step at a time; between steps the
// node is shown interpolated. Bodies float: there is no gravity, and being pushed by another body only ever
// slides one over the sea and turns it about Y. Game code and tweens may move or turn the node as well,
// which leaves the velocity alone.
class Body final : public Component
{
public:
    // The share of the speed, and of the spin that a bump leaves, which is lost each second.
    float drag = 0;
    float angularDrag = 0;

    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity) { _velocity = velocity; }
    void AddVelocity(Vec3 change) { _velocity += change; }

    // As of the last step, and so a little ahead of what the node shows.
    Vec3 Position();
    Quat Rotation();
    // Turns with the coming step, smoothly in the picture.
    void TurnTo(Quat rotation);

private:
    Vec3 _velocity{0};
};
} // namespace gw
