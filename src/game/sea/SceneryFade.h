#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace gw
{
// Fades the sprites under its node in while they belong in the view, and out while they do not. They start
// unseen, so that nothing pops up on open water.
class SceneryFade final : public Component
{
public:
    explicit SceneryFade(std::function<bool()> belongs) : _belongs(std::move(belongs)) {}

private:
    void OnWake() override { Show(); }
    void OnUpdate() override;

    void Show();

    std::function<bool()> _belongs;
    float _opacity = 0;
};
} // namespace gw
