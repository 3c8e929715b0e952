/*
 * Advance turns elapsed seconds into progress, and Place turns the eased progress into a pose on
 * the path. The path's node is read at each placement, so a path that moves while the follower
 * plays takes it along.
 */
#include "engine/motion/SplineFollower.h"

#include "engine/motion/Spline.h"
#include "engine/scene/Node.h"

namespace gw
{
void SplineFollower::Restart()
{
    _progress = 0;
    _playing = true;
    if (path)
        Place();
}

void SplineFollower::Advance(float seconds)
{
    if (!_playing || !path)
        return;

    const float whole = pace == Pace::ByDuration ? duration : path->Length() / speed;
    _progress = whole > 0 ? _progress + seconds / whole : 1;
    if (_progress >= 1)
    {
        // A loop keeps the surplus: 1.25 goes on from 0.25. Otherwise progress stops at exactly 1,
        // and the node is still placed there once.
        _progress = loops ? std::fmod(_progress, 1.0f) : 1;
        _playing = loops;
    }
    Place();
}

void SplineFollower::Place()
{
    float share = startOffset + Eased(ease, _progress);
    if (loops)
        share -= std::floor(share);
    GetNode().SetPosition(path->PointAt(share));

    const Quat plane = path->GetNode().Rotation();
    const Vec3 normal = plane * axis::forward;
    const bool alongPath = alignment == Alignment::AlongPath;
    const Vec3 forward = alongPath ? path->DirectionAt(share) : plane * axis::up;
    // A path without length has no direction, so the node keeps its rotation.
    if (forward != Vec3(0))
        GetNode().SetRotation(LookAlong(forward, alongPath ? normal : -normal) *
                              Inverse(LookAlong(forwardAxis, upAxis)));
}
} // namespace gw
