#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace gw
{
class Image;

// Makes the button on its node pulse with light, to say "press me".
class ButtonGlowEffect final : public Component
{
public:
    Ref<Image> _image;
    float _loopDuration = 1.5f;
    // The strength at the height of a pulse.
    float _glow = 1;
    // Plays on the button at the start of each pulse, and removes itself.
    Template _glowEffect;

    void StartGlowing();
    void StopGlowing();

private:
    void OnDestroy() override { StopGlowing(); }

    Tween _glowTween;
};
} // namespace gw
