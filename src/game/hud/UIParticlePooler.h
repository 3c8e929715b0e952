#pragma once

#include "engine/assets/Sprite.h"
#include "engine/motion/Tween.h"
#include "toolkit/PoolerBase.h"

namespace gw
{
class Image;
class UiRect;

// One icon that flies across the interface.
class UIParticle final : public Component
{
public:
    Ref<Image> _image;
    // Its flight.
    Tween MoveTween;

    UiRect &Rect() const;
    void Init(Sprite sprite);
};

// Lends out the flying icons, each as good as new. Its node shares the frame of their canvas.
class UIParticlePooler final : public PoolerBase<UIParticle>
{
public:
    Template _uiParticle;

private:
    void OnWake() override;
    void GetSetup(UIParticle &icon) override;
    void ReleaseSetup(UIParticle &icon) override;
};
} // namespace gw
