#pragma once

#include "engine/scene/Component.h"

namespace gw
{
class HitFlash;
class SpriteView;

// Sits at the root of a ship's picture, beside its collider, and knows the pieces that the game moves.
class ShipVisual final : public Component
{
public:
    Ref<gw::HitFlash> HitFlash;
    // The bag's grid is built under this node.
    Ref<Node> GridContainer;
    Ref<SpriteView> RadarParent;
    Ref<SpriteView> RadarLine;

    void Init();
    // Tells the bag where on this ship it goes.
    void SetGridContainer();
};
} // namespace gw
