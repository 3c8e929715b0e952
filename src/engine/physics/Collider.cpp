/*
 * Keeps a proxy in the index while the collider is enabled, and marks it stale when the shape or
 * the node changes.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/ColliderIndex.h"
#include "engine/scene/Node.h"

namespace gw
{
void Collider::SetShape(Shape shape)
{
    _shape = shape;
    OnMoved();
}

Volume Collider::WorldVolume() const
{
    return _shape.Placed(GetNode().WorldFrame(), GetNode().Rotation());
}

void Collider::OnEnable()
{
    GetNode().ReportMoves();
    _proxy = &Physics::Index().Add(*this);
}

void Collider::OnMoved()
{
    if (!_proxy)
        return;
    if (MaskOf(_proxy->layer) == MaskOf(GetNode().Layer()))
        return Physics::Index().MarkMoved(*_proxy);
    // A proxy's layer is fixed when it is added and picks its tree, so a new layer needs a new
    // proxy.
    OnDisable();
    OnEnable();
}

void Collider::OnDisable()
{
    Physics::Index().Remove(*std::exchange(_proxy, nullptr));
}
} // namespace gw
