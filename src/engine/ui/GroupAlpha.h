#pragma once

#include "engine/scene/Component.h"

namespace gw
{
// Fades the graphics of its node and of everything under it together. They still take the pointer.
class GroupAlpha final : public Component
{
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

private:
    float _alpha = 1;
};
} // namespace gw
