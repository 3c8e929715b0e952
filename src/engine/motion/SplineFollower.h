#pragma once

#include "engine/core/Math.h"
#include "engine/motion/Animated.h"
#include "engine/motion/Ease.h"

namespace gw
{
class Spline;

// Carries its node along a spline. It touches the node only while it plays, and stops at the path's end.
//
// On a path that lies flat, a sprite whose nose is its +Y flies face up with either of these:
//   AlongPath,    forwardAxis +Y, upAxis +Z: the nose follows the path, as a jet's does;
//   WithPathNode, forwardAxis +Y, upAxis -Z: the nose stays toward the top of the screen, as a helicopter's.
class SplineFollower final : public Animated
{
public:
    enum class Alignment
    {
        // The forward axis points along the path, and the up axis along the path's normal, its node's +Z.
        AlongPath,
        // The forward axis points to the top of the path's drawing (+Y), and the up axis out of its face
        // (-Z).
        WithPathNode
    };

    enum class Pace
    {
        ByDuration,
        BySpeed
    };

    Ref<Spline> path;
    Alignment alignment = Alignment::AlongPath;
    // Local axes of the node that is carried.
    Vec3 forwardAxis{0, 1, 0};
    Vec3 upAxis{0, 0, 1};
    Pace pace = Pace::ByDuration;
    float duration = 1;
    float speed = 1;
    Ease ease = Ease::Linear;
    // The share of the way at which it sets out.
    float startOffset = 0;
    bool loops = false;

    void Play() { _playing = true; }
    void Pause() { _playing = false; }
    // Puts the node at the beginning of the path at once, and plays.
    void Restart();
    bool IsPlaying() const { return _playing; }

private:
    void Advance(float seconds) override;
    void Place();

    float _progress = 0;
    bool _playing = false;
};
} // namespace gw
