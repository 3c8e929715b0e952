/*
 * Plays two timed animations side by side, one for the words and one for the icon, each time the
 * component is enabled. OnWake records the layout before anything moves, and Reset returns to it
 * on enabling and disabling, so each run starts from the same place.
 */
#include "game/hud/ExtraGridController.h"

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"

namespace gw
{
namespace
{
constexpr float overshoot = 1.3f;

void FlashWords(Label &words)
{
    Node &node = words.GetNode();
    node.SetLocalScale(0);
    node.SetActive(true);
    words.SetAlpha(1);
    // The words grow for 0.3 s, settle for 0.2 s, hold for 0.2 s and fade from 0.7 s to 1.2 s.
    Sequence()
        .Append(tween::Scale(node, overshoot, 0.3f).Eased(Ease::OutBack))
        .Append(tween::Scale(node, 1.0f, 0.2f).Eased(Ease::InOutSine))
        .AppendInterval(0.2f)
        .Append(tween::Fade(words, 0, 0.5f));
}

// It begins as the words start to fade.
Sequence PopAndDock(UiRect &icon)
{
    const Vec2 badgeSize{40, 40};
    Node &node = icon.GetNode();
    node.SetLocalScale(0);
    return Sequence()
        .AppendInterval(0.7f)
        .Append(tween::Scale(node, overshoot, 0.5f).Eased(Ease::OutBack))
        .Append(tween::Scale(node, 1.0f, 0.4f).Eased(Ease::InOutSine))
        .Append(tween::AnchoredMove(icon, Vec2(0), 1).Eased(Ease::InOutSine))
        .Join(tween::Resize(icon, badgeSize, 1).Eased(Ease::InOutSine));
}
} // namespace

void ExtraGridController::OnWake()
{
    initialIconScale = ExtraGridIcon->GetNode().LocalScale();
    initialIconPos = ExtraGridIcon->AnchoredPosition();
    initialIconSize = ExtraGridIcon->Size();
    initialTextScale = ExtraGridText->GetNode().LocalScale();
    initialTextColor = ExtraGridText->GetColor();
}

void ExtraGridController::OnEnable()
{
    Reset();
    FlashWords(*ExtraGridText);
    // The icon docks at 2.6 s, long after the words have faded at 1.2 s, so switching them off
    // here isn't seen.
    PopAndDock(*ExtraGridIcon).OnComplete([words = ExtraGridText] { words->GetNode().SetActive(false); });
}

void ExtraGridController::OnDisable()
{
    Reset();
}

void ExtraGridController::Reset()
{
    Node &icon = ExtraGridIcon->GetNode();
    Node &words = ExtraGridText->GetNode();
    // The tweens are stopped before the values are put back, or one still running would overwrite
    // them on its next step.
    tween::KillAll(icon);
    tween::KillAll(words);
    icon.SetLocalScale(initialIconScale);
    ExtraGridIcon->SetAnchoredPosition(initialIconPos);
    ExtraGridIcon->SetSize(initialIconSize);
    words.SetLocalScale(initialTextScale);
    ExtraGridText->SetColor(initialTextColor);
}
} // namespace gw
