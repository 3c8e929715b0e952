#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gw
{
// Carries its node and that node's colliders along by a velocity, a physics step at a time; between steps the
// node is shown interpolated. Bodies float: there is no gravity, and being pushed by another body only ever
// slides one over the sea and turns it about Y. Game code and tweens may move or turn the node as well, which
// leaves the velocity alone. A long jump touches nothing on its way.
class Body final : public Component
{
public:
    // The share of the speed, and of the spin that a bump leaves, which is lost each second.
    float drag = 0;
    float angularDrag = 0;

    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity) { _velocity = velocity; }

    // As of the last step, and so a little ahead of what the node shows.
    Vec3 Position();
    Quat Rotation();
    // Turns with the coming step, smoothly in the picture.
    void TurnTo(Quat rotation);

private:
    friend class Contacts;
    friend class Crowd;
    friend class Physics;

    struct Pose
    {
        Vec3 position{0};
        Quat rotation = noRotation;
    };

    void OnEnable() override;

    void AbsorbOutsideMoves();
    void BeginStep();
    void EndStep();
    void ShowBetweenSteps(float fraction);
    // Shows the node where it was at this share of the last step's travel.
    void ShowOnTravel(float share);
    void Show(Pose pose);

    Vec3 _velocity{0};
    // About Y, in radians a second.
    float _spin = 0;
    // The picture runs from the pose before the last step to the pose after it.
    Pose _before;
    Pose _after;
    Pose _shown;
    // Where the step under way takes it.
    Pose _next;
    // How far it came with the last step and the outside moves before it, and those moves since.
    Vec3 _travel{0};
    Vec3 _movedSinceStep{0};
    bool _hasStepped = false;
    bool _listed = false;
};
} // namespace gw
