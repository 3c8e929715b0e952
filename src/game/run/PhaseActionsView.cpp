// The transitions of the camera, the radar and the power counter.
#include "game/run/PhaseActions.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteView.h"
#include "engine/ui/Label.h"
#include "game/hud/GameUIManager.h"
#include "game/run/GameManager.h"
#include "game/ship/PlayerShipController.h"
#include "game/ship/ShipVisual.h"

#include <charconv>

namespace gw
{
namespace
{
constexpr float radarFadeSeconds = 1;

PlayerShipController &Ship()
{
    return *GameManager::Instance()->PlayerShip;
}

void MoveCamera(Vec3 position, float size, float seconds, Ease ease)
{
    Camera &camera = *Camera::Main();
    // Position and zoom are tweens on two targets, the node and the camera, so both must be killed
    // or a former move would fight the new one.
    tween::KillAll(camera.GetNode());
    tween::KillAll(camera);
    tween::Move(camera.GetNode(), position, seconds).Eased(ease);
    tween::Zoom(camera, size, seconds).Eased(ease);
}

ShipVisual *VisualWithRadar()
{
    // Null unless the visual exists and has a RadarParent. RadarLine is not tested, so a visual
    // with the one must have the other.
    ShipVisual *visual = Ship().ShipVisual.Get();
    return visual && visual->RadarParent ? visual : nullptr;
}

void FadeRadarPart(SpriteView &part, float alpha, bool instant)
{
    tween::KillAll(part);
    if (instant)
        part.SetAlpha(alpha);
    else
        tween::Fade(part, alpha, radarFadeSeconds).Eased(Ease::InOutSine);
}

// 0 for anything but an integer.
int NumberIn(std::string_view text)
{
    // Stays 0 when from_chars fails, also for digits too large for an int. Text with a tail, such
    // as "12 HP", is refused by the end test.
    int number = 0;
    const char *end = text.data() + text.size();
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

void CountTo(Label &label, int total)
{
    tween::KillAll(label);
    const auto show = [&label](double value) { label.SetText(std::to_string(std::lround(value))); };
    // Counting starts from what the label shows, so a count cut short goes on without a jump: from
    // 40 to 100 it reads 70 at half time.
    const double shown = NumberIn(label.Text());
    tween::FromTo(label, show, shown, double(total), 0.5f).Eased(Ease::Linear);
}
} // namespace

void PhaseActions::ResetCamera()
{
    MoveCamera(BattleCamPos, BattleCamSize, BattleTweenDuration, Ease::InOutSine);
}

void PhaseActions::FocusSeaportCamera()
{
    // The ship's place is read once, so the camera does not follow a ship that moves on.
    MoveCamera(Ship().GetNode().Position() + SeaportOffset, SeaportCamSize, SeaportTweenDuration,
               Ease::InOutQuad);
}

void PhaseActions::OpenRadar()
{
    constexpr float lineAlpha = 120.0f / 255;
    constexpr float secondsPerTurn = 2;
    const ShipVisual *visual = VisualWithRadar();
    if (!visual)
        return;

    visual->RadarParent->SetAlpha(0);
    visual->RadarLine->SetAlpha(0);
    FadeRadarPart(*visual->RadarParent, 1, false);
    FadeRadarPart(*visual->RadarLine, lineAlpha, false);

    // The line is unseen at this moment, so it can start from the bow and keep the same pace every time.
    Node &line = visual->RadarLine->GetNode();
    line.SetLocalRotation(noRotation);
    // Two spins at once would both drive the line.
    _rotationTween.Kill();
    _rotationTween = tween::LocalSpin(line, {0, 0, -360}, secondsPerTurn)
                         .Eased(Ease::Linear)
                         .Looped(forever, Loop::Incremental);
}

void PhaseActions::CloseRadar(bool instant)
{
    const ShipVisual *visual = VisualWithRadar();
    if (!visual)
        return;
    // Stopped before the fade, so the line fades out standing still, and the member is left with
    // an empty handle instead of a stale one.
    std::exchange(_rotationTween, {}).Kill();
    FadeRadarPart(*visual->RadarParent, 0, instant);
    FadeRadarPart(*visual->RadarLine, 0, instant);
}

void PhaseActions::UpdateCurrentDamageText()
{
    const GameUIManager &hud = *GameUIManager::Instance();
    const int total = Ship().CurrentTotalPower();
    CountTo(*hud.currentTotalDamageTextBagBar, total);
    CountTo(*hud.currentTotalDamageTextBattleBar, total);
}
} // namespace gw
