#pragma once

#include "engine/scene/Node.h"

namespace gw
{
// Keeps an enemy's shadow on the side away from the light, whichever way the enemy turns.
class CastShadow final : public Component
{
public:
    explicit CastShadow(Vec3 offset) : _offset(offset) {}

private:
    void OnLateUpdate() override { GetNode().SetPosition(GetNode().Parent()->Position() + _offset); }

    Vec3 _offset;
};
} // namespace gw
