#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gw
{
// The extent of a solid shape. Only flat pictures are ever drawn, so the box is all there is to it.
class Mesh final : public Component
{
public:
    // In the node's local space.
    Bounds bounds;
};
} // namespace gw
