#pragma once

#include "engine/core/Math.h"

namespace gw
{
class Body;
class EnemyController;

// How a boat is steered. Its states and strategies say what velocity and heading they want, and each physics
// step works the boat's body toward them. Two rules come before their wishes: a boat pressed up to the ship's
// hull backs off it, and one in an island's track gets out of it. Every enemy has one; an aircraft, which has
// no body, never steps it.
class BoatHelm
{
public:
    explicit BoatHelm(EnemyController &boat) : _boat(boat) {}

    void SetMotionTarget(Vec3 vel, Quat rot, float angularSpeed);
    void ClearMotionTarget();
    // At its full speed.
    void Sail(Quat heading);
    // The same for a boat that fires from range, which must never touch the hull on the way.
    void SailClearOfHull(Quat heading);
    // Stops and turns toward the point; true once it points there. It keeps clear of the hull meanwhile.
    bool HeaveToFacing(Vec3 point, float toleranceDegrees);

    // A boat that would appear on an island, or close beside it, appears clear of it.
    void StartClearOfIslands();
    // One physics step of the body toward the motion asked for.
    void Step(Body &body) const;

private:
    bool BackOffHull();
    Vec3 CourseClearOfIslands(Vec3 wanted) const;

    EnemyController &_boat;
    Vec3 _desiredVelocity{0};
    Quat _desiredRotation = noRotation;
    float _desiredAngularSpeed = 0;
    bool _hasDesiredRot = false;
};
} // namespace gw
