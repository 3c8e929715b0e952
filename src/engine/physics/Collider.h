#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace gw
{
struct Proxy;

// Gives its node a presence for rays, overlaps and contacts, on the node's layer. It follows the node's
// world pose and scale; scaled to nothing, or switched off, it is not there.
//
//     node.Add<Collider>(Shape::Sphere(0.3f), Collider::Kind::Trigger);
class Collider final : public Component
{
public:
    enum class Kind
    {
        Plain,
        // Never pushes or is pushed, and reports what enters it.
        Trigger
    };

    explicit Collider(Shape shape, Kind kind = Kind::Plain) : _shape(shape), _kind(kind) {}

    bool IsTrigger() const { return _kind == Kind::Trigger; }
    void SetShape(Shape shape);

    Volume WorldVolume() const;
    Bounds WorldBounds() const { return WorldVolume().GetBounds(); }
    // A point inside is its own closest point.
    Vec3 ClosestPoint(Vec3 point) const { return WorldVolume().ClosestPoint(point); }

private:
    void OnEnable() override;
    void OnMoved() override;
    void OnDisable() override;

    Shape _shape;
    Kind _kind;
    Proxy *_proxy = nullptr;
};
} // namespace gw
