#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace gw
{
// A decorative motion that plays whenever its node is shown: turning rays, a breathing prompt, an entrance.
class Flourish final : public Component
{
public:
    using Motion = std::function<Tween(Node &)>;

    explicit Flourish(Motion motion) : _motion(std::move(motion)) {}

private:
    void OnEnable() override { _playing = _motion(GetNode()); }
    void OnDisable() override { _playing.Kill(); }

    Motion _motion;
    Tween _playing;
};
} // namespace gw
