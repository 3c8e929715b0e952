#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace gw
{
class Image;

// Sweeps a band of light across a button, again and again with a pause between.
class ButtonShineEffect final : public Component
{
public:
    Ref<Image> _image;
    float loopDuration = 1.5f;

    void StartShining();
    void StopShining();

private:
    void OnDestroy() override { StopShining(); }

    Tween _shineTween;
};
} // namespace gw
