#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace gw
{
// A smooth path through points. Like a sprite it is drawn in its node's local X-Y plane, so under a node that
// lies flat, (90, 0, 0), it runs over the sea with its y toward the top of the screen. It moves with its
// node.
class Spline final : public Component
{
public:
    enum class Ends
    {
        Open,
        // Runs on from the last point back to the first.
        Closed
    };

    explicit Spline(const std::vector<Vec2> &points, Ends ends = Ends::Open);

    // All in world space. A share of the way, 0..1, is measured in distance along the path.
    float Length() const;
    Vec3 PointAt(float share) const;
    // Zero on a path without length.
    Vec3 DirectionAt(float share) const;

private:
    struct Sample
    {
        Vec2 point;
        Vec2 tangent;
        float distance;
    };

    Sample SampleAt(float share) const;

    std::vector<Sample> _samples;
};
} // namespace gw
