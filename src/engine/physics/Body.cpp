/*
 * Moves a body in fixed physics steps and shows it on its node at poses in between. BeginStep
 * proposes the next pose, EndStep accepts it, and the two Show methods place the node for a frame.
 * Before poses are read or changed, moves made to the node by others are absorbed, which works by
 * comparing the node with the pose last shown.
 */
#include "engine/physics/Body.h"

#include "engine/core/Clock.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"

namespace gw
{
namespace
{
// A little more than the fastest shot covers in the longest frame.
constexpr float longestSweptMove = 8;

float KeptAfterStep(float drag)
{
    return std::max(1 - drag * Clock::physicsStep, 0.0f);
}
} // namespace

Vec3 Body::Position()
{
    AbsorbOutsideMoves();
    return _after.position;
}

Quat Body::Rotation()
{
    AbsorbOutsideMoves();
    // Taken from the next pose, so a TurnTo is visible at once, before the step that applies it.
    return _next.rotation;
}

void Body::TurnTo(Quat rotation)
{
    AbsorbOutsideMoves();
    _next.rotation = glm::normalize(rotation);
}

void Body::OnEnable()
{
    _before = _after = _shown = _next = {GetNode().Position(), GetNode().Rotation()};
    _travel = _movedSinceStep = Vec3(0);
    _hasStepped = false;
    if (!std::exchange(_listed, true))
        Physics::Enlist(*this);
}

// Whatever differs from the pose that we showed last is somebody else's doing, and carries the simulated
// poses along with it.
void Body::AbsorbOutsideMoves()
{
    if (const Vec3 position = GetNode().Position(); position != _shown.position)
    {
        // On one axis, with before 4, shown 5 and after 6, a node found at 15 gives 14, 15 and 16:
        // the blend goes on undisturbed.
        const Vec3 move = position - _shown.position;
        _before.position = position + (_before.position - _shown.position);
        _after.position = position + (_after.position - _shown.position);
        _shown.position = position;
        // A move longer than the limit, or one before the first step, is a jump and clears what
        // was gathered for the travel. The negated comparison makes a NaN length a jump too.
        const bool isJump = !_hasStepped || !(Length(move) <= longestSweptMove);
        _movedSinceStep = isJump ? Vec3(0) : _movedSinceStep + move;
    }
    if (const Quat rotation = GetNode().Rotation(); rotation != _shown.rotation)
        _before.rotation = _after.rotation = _shown.rotation = _next.rotation = rotation;
}

void Body::BeginStep()
{
    AbsorbOutsideMoves();
    _velocity *= KeptAfterStep(drag);
    _spin *= KeptAfterStep(angularDrag);
    _next.position = _after.position + _velocity * Clock::physicsStep;
}

void Body::EndStep()
{
    // Must come before `_after` is replaced. A step from 6 to 7 plus an outside move of 2 gives a
    // travel of 3.
    _travel = _next.position - _after.position + std::exchange(_movedSinceStep, Vec3(0));
    _before = std::exchange(_after, _next);
    _hasStepped = true;
    Show(_after);
}

void Body::ShowBetweenSteps(float fraction)
{
    AbsorbOutsideMoves();
    // Equal rotations skip the blend, whose rounding could make Show turn the node for nothing.
    const bool isTurning = _before.rotation != _after.rotation;
    Show({Lerp(_before.position, _after.position, fraction),
          isTurning ? Slerp(_before.rotation, _after.rotation, fraction) : _after.rotation});
}

void Body::ShowOnTravel(float share)
{
    AbsorbOutsideMoves();
    Show({_after.position - _travel * (1 - share), _after.rotation});
}

void Body::Show(Pose pose)
{
    Node &node = GetNode();
    if (pose.position != _shown.position)
        node.SetPosition(pose.position);
    if (pose.rotation != _shown.rotation)
        node.SetRotation(pose.rotation);
    // Read back from the node, because a pose may come back slightly rounded, and the difference
    // would then pass for an outside move.
    _shown = {node.Position(), node.Rotation()};
}
} // namespace gw
