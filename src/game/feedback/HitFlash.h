#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

#include <vector>

namespace gw
{
class Material;
class SpriteView;

// Briefly tints the flashable sprites of a ship: white when it is hit, green when it is repaired.
class HitFlash final : public Component
{
public:
    Ease _hitEase = Ease::Linear;
    // One way; the tint takes as long again to go.
    float _flashDuration = 0.1f;
    float _flashMaxValue = 1;

    // Finds the sprites. The owner calls it when its picture is complete.
    void Init();
    void Flash();
    void FlashHP();
    // Replaces a flash that is under way.
    void DoFlash(Color effectColor);

    static Color GetHitColor(const Material &material);
    static void SetHitColor(Material &material, Color color);

private:
    std::vector<Ref<SpriteView>> _renderers;
    // One for each of the sprites.
    std::vector<Tween> _flashTweens;
};
} // namespace gw
