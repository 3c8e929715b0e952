/*
 * Moves the fill, the ship and the wave markers as the run advances. UpdateProgress adds a share
 * to what the bar shows, while OnWaveCompleted sets the exact fraction of waves done, so each
 * finished wave brings the bar back in line. OnWake builds the markers that OnWaveCompleted later
 * indexes.
 */
#include "game/hud/ProgressBarController.h"

#include "engine/core/Clock.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/config/WorldConfig.h"
#include "game/run/WorldManager.h"

namespace gw
{
namespace
{
constexpr float idleMarkerScale = 0.5f;
// How long the fill takes for a kill right after another, and for one a second or more later.
constexpr float quickDuration = 0.1f;
constexpr float baseDuration = 0.2f;
// The end piece joins in at this fill, and fills that many times faster than the bar.
constexpr float endPieceStart = 0.93f;
constexpr float endPieceRate = 10.752688f;
} // namespace

void ProgressBarController::OnWake()
{
    totalWaves = int(WorldManager::Instance()->CurrentWorld().waveConfigs.size());
    // The world must have at least one wave, for this division and for the first and last markers
    // below. With 5 waves each is worth 0.2.
    progressPerWave = 1.0f / float(totalWaves);

    for (int wave = 0; wave < totalWaves; ++wave)
    {
        seperators.push_back(separatorPrefab.Instantiate(&separatorParent->GetNode()));
        seperators.back()->SetLocalScale(idleMarkerScale);
    }
    // The boss stands for the last wave's marker.
    seperators.front()->GetInChildren<Image>()->SetAlpha(0);
    // The first wave's marker starts at full size, since that wave is the one ahead.
    seperators.back()->SetLocalScale(1);

    shipIcon->GetNode().MoveToLastSibling();
    BossIcon->GetNode().MoveToLastSibling();
    fillImage->SetFillAmount(0);
    FillEndImage->SetFillAmount(0);
    iconStartY = shipIcon->AnchoredPosition().y - 5;
    iconEndY = separatorParent->Height();
}

float ProgressBarController::ShipHeightAt(float progress) const
{
    // Clamped so that shares adding up to more than 1 cannot carry the ship past the end.
    return Lerp(iconStartY, iconEndY, std::clamp(progress, 0.0f, 1.0f));
}

void ProgressBarController::UpdateProgress(float increment)
{
    const float shown = fillImage->FillAmount();
    const float now = float(Clock::Now());
    // Reads the time since the last kill and stores the new one in a single step. A gap of half a
    // second gives 0.5 and so a duration of 0.15.
    const float lull = std::clamp(now - std::exchange(lastKillTime, now), 0.0f, 1.0f);
    const float duration = Lerp(quickDuration, baseDuration, lull);

    tween::Fill(*fillImage, shown + increment, duration).Eased(Ease::Linear);
    // Tested against the fill before this kill. At 0.95, an increment of 0.01 adds about 0.108 to
    // the end piece.
    if (shown >= endPieceStart)
        tween::Fill(*FillEndImage, FillEndImage->FillAmount() + increment * endPieceRate, duration)
            .Eased(Ease::Linear);
    tween::AnchoredMoveY(*shipIcon, ShipHeightAt(shown + increment), duration).Eased(Ease::Linear);
}

void ProgressBarController::OnWaveCompleted()
{
    constexpr float catchUpSeconds = 0.3f;
    constexpr float markerSeconds = 0.2f;

    // The index is raised first, so it now counts finished waves: after the second of 5 the bar
    // goes to 0.4.
    const float progress = progressPerWave * float(++currentWaveIndex);
    tween::Fill(*fillImage, progress, catchUpSeconds).Eased(Ease::OutCubic);
    tween::AnchoredMoveY(*shipIcon, ShipHeightAt(progress), catchUpSeconds).Eased(Ease::OutCubic);
    // All shrink first, so that only the next wave's marker stands out.
    for (const Ref<Node> &marker : seperators)
        tween::Scale(*marker, idleMarkerScale, markerSeconds);

    // After the last wave there is no next marker to index. Before that, counting from the back
    // finds it: after one wave, rbegin()[1] is the second wave's.
    if (currentWaveIndex >= totalWaves)
        tween::Fill(*FillEndImage, 1, catchUpSeconds).Eased(Ease::OutCubic);
    else
        tween::Scale(*seperators.rbegin()[currentWaveIndex], 1.0f, markerSeconds).Eased(Ease::OutBack);
}
} // namespace gw
