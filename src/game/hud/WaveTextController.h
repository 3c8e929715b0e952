#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gw
{
class Label;
class UiRect;

// The banner with the number of the wave that is beginning. Once activated it creeps down the screen, hurries
// over the last stretch and switches itself off.
class WaveTextController final : public Component
{
public:
    Ref<Label> waveText;
    // What moves: the text with the band behind it.
    Ref<UiRect> originalTextRectTransform;

    void InitWaveText(int waveIndex);

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    Vec2 startPos{0};
    float moveSpeed = 0;
    float distanceTraveled = 0;
};
} // namespace gw
