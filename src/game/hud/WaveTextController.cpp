/*
 * Moves the banner by frame time, about 35 units at speed 5 and the last 15 at speed 20, which
 * takes some 7.75 seconds.
 */
#include "game/hud/WaveTextController.h"

#include "engine/core/Clock.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

namespace gw
{
namespace
{
constexpr float creepSpeed = 5;
// After every segment the banner goes this many times faster.
constexpr float segmentLength = 35;
constexpr float speedUp = 4;
constexpr float wholeWay = 50;
} // namespace

void WaveTextController::InitWaveText(int waveIndex)
{
    // The index counts from 0, so index 0 reads "Wave 1".
    waveText->SetText("Wave " + std::to_string(waveIndex + 1));
}

void WaveTextController::OnEnable()
{
    startPos = originalTextRectTransform->AnchoredPosition();
    moveSpeed = creepSpeed;
    distanceTraveled = 0;
}

void WaveTextController::OnUpdate()
{
    const float step = moveSpeed * Clock::FrameTime();
    const float y = originalTextRectTransform->AnchoredPosition().y - step;
    originalTextRectTransform->SetAnchoredY(y);

    distanceTraveled += step;
    if (distanceTraveled >= segmentLength)
    {
        distanceTraveled = 0;
        moveSpeed *= speedUp;
    }
    if (startPos.y - y >= wholeWay)
        GetNode().SetActive(false);
}

void WaveTextController::OnDisable()
{
    // OnEnable takes the current place as its start, so without this each showing would begin
    // about 50 units lower than the one before.
    originalTextRectTransform->SetAnchoredPosition(startPos);
}
} // namespace gw
