#pragma once

#include "engine/core/Math.h"

namespace gw
{
// A shape where it stands in the world: every point within `radius` of a box-shaped core. A box has no
// radius, a sphere's core is a point, and a capsule's core is a line along local Z.
struct Volume
{
    Vec3 center{0};
    Quat rotation = noRotation;
    Vec3 halfCore{0};
    float radius = 0;

    // False when it is scaled to nothing, or stands nowhere.
    bool Exists() const;
    bool IsSphere() const { return halfCore == Vec3(0); }
    Bounds GetBounds() const;
    Vec3 ClosestCorePoint(Vec3 point) const;
    // A point inside is its own closest point.
    Vec3 ClosestPoint(Vec3 point) const;
};

// The form of a collider, in its node's local space.
class Shape
{
public:
    enum class Along
    {
        X,
        Y,
        Z
    };

    static Shape Box(Vec3 size, Vec3 center = Vec3(0));
    static Shape Sphere(float radius, Vec3 center = Vec3(0));
    // The height runs from tip to tip.
    static Shape Capsule(float radius, float height, Along along, Vec3 center = Vec3(0));

    // Round shapes stay round under an uneven scale: their radius takes the largest factor.
    Volume Placed(const Frame &frame, Quat rotation) const;

private:
    enum class Kind
    {
        Box,
        Sphere,
        Capsule
    };

    Shape(Kind kind, Vec3 halfSize, Vec3 center, Along along = Along::Z)
        : _kind(kind), _along(along), _halfSize(halfSize), _center(center)
    {}

    Kind _kind;
    Along _along;
    // A capsule's is (radius, radius, half its height), whichever way it lies.
    Vec3 _halfSize;
    Vec3 _center;
};
} // namespace gw
