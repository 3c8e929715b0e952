#pragma once

#include "engine/scene/Component.h"

namespace gw
{
// The shadow under one of the ship's flyers. A flyer shows its height by growing, so the larger it is drawn
// the further off its shadow falls, while the shadow keeps its size.
class FlyerShadow final : public Component
{
private:
    void OnLateUpdate() override;
};
} // namespace gw
