#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace gw
{
class Image;
class Label;

// A value against its maximum, for the enemies and for the ship's hull and shield. The fill follows at once
// and a buffer behind it a moment later, so that the size of a loss can be seen. It can also show how much
// the bag's support items give back each second.
class HealthBar final : public Component
{
public:
    // Set by whoever builds the bar. Only CalculateIncreaseAmount needs the last text.
    Ref<Image> _bufferImage;
    Ref<Image> _foregroundImage;
    Ref<Label> _healthText;
    Ref<Label> IncreaseAmountText;

    float _bufferWaitTime = 0.25f;
    float _bufferLerpDuration = 0.1f;
    Ease _bufferEase = Ease::OutCirc;
    bool _showMaxHealth = true;
    // The rate is that of the shield items instead of the repair items.
    bool IsShieldBar = false;
    float IncreaseAmount = 0;

    void RefreshHealthBarWithCurrentHP(float currentHP, float maxHP);
    void SetHealthBarPercentage(float percentage);

    void CalculateIncreaseAmount();
    // "3+" or "2.5+", and a rate below 1 as a fraction: "1/4+".
    void UpdateIncreaseAmountText();
    // Never 0.
    static int GCD(int a, int b);

private:
    void OnEnable() override;
    void OnLateUpdate() override;

    float _bufferTimer = 0;
    bool _isBufferingCompleted = true;
    Tween _bufferTween;
};
} // namespace gw
