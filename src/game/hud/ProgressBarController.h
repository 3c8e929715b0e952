#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <vector>

namespace gw
{
class Image;
class UiRect;

// The upright bar that shows how far the run has come through its world. A little ship climbs it with every
// kill, past one marker for each wave, toward the boss at its end.
class ProgressBarController final : public Component
{
public:
    Ref<Image> fillImage;
    // The socket at the top, which fills during the last stretch.
    Ref<Image> FillEndImage;
    Template separatorPrefab;
    // Its height is the ship's travel.
    Ref<UiRect> separatorParent;
    Ref<UiRect> shipIcon;
    Ref<UiRect> BossIcon;

    // Adds a share of the whole world.
    void UpdateProgress(float increment);
    void OnWaveCompleted();

private:
    void OnWake() override;

    float ShipHeightAt(float progress) const;

    int totalWaves = 0;
    float progressPerWave = 0;
    float lastKillTime = 0;
    float iconStartY = 0;
    float iconEndY = 0;
    int currentWaveIndex = 0;
    // From the top down, so the last is the first wave's.
    std::vector<Ref<Node>> seperators;
};
} // namespace gw
