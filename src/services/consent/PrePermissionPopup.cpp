/*
 * Shows the consent dialog growing, waits for a button, then shrinks it, runs the answer's
 * callback and destroys its node. The buttons work only between the two animations. Both use the
 * same coroutine, which counts real frame time, so they move while the game's time scale is 0.
 */
#include "services/consent/PrePermissionPopup.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/GroupAlpha.h"
#include "engine/ui/Label.h"
#include "services/consent/TransformExtensions.h"
#include "services/core/OstrelCore.h"
#include "services/values/OstrelRemoteKeys.h"

namespace Ostrel
{
void PrePermissionPopup::OnEnable()
{
    // Scale 0 keeps the dialog out of sight until the animation begins.
    _animParent->SetLocalScale(0);
    if (_dimmer)
        _dimmer->SetAlpha(0);
}

void PrePermissionPopup::Open(float duration, Action noAction, Action yesAction)
{
    ShowRemoteText();
    SetButtonsInteractable(false);
    _animDuration = duration;
    Run(PlayAnim(duration, _openAnim, [this, noAction, yesAction] {
        _noButton->Clicked().Subscribe(*this, [this, noAction] { Close(noAction); });
        _yesButton->Clicked().Subscribe(*this, [this, yesAction] { Close(yesAction); });
        SetButtonsInteractable(true);
    }));
}

void PrePermissionPopup::Close(Action closeCallback)
{
    constexpr float closingShare = 0.66f;
    // Blocks a second answer while the dialog shrinks.
    SetButtonsInteractable(false);
    Run(PlayAnim(_animDuration * closingShare, _closeAnim, [this, closeCallback] {
        if (closeCallback)
            closeCallback();
        GetNode().Destroy();
    }));
}

gw::Routine PrePermissionPopup::PlayAnim(float duration, gw::Curve curve, Action callback)
{
    // With a duration of 0.25 and frames of 0.1 the poses are 0, 0.4, 0.8 and then 1. A duration
    // of 0 skips the loop, so nothing is divided by it.
    for (float t = 0; t < duration;)
    {
        Pose(t / duration, curve);
        t += gw::Clock::RealFrameTime();
        co_await gw::NextFrame();
    }
    Pose(1, curve);
    if (callback)
        callback();
    gw::Log::Info("Callback called");
}

void PrePermissionPopup::Pose(float progress, const gw::Curve &curve) const
{
    TransformExtensions::ScaleWithCurve(*_animParent, progress, curve);
    // A curve may overshoot 1, which suits a scale but not an alpha.
    if (_dimmer)
        _dimmer->SetAlpha(std::clamp(curve.Evaluate(progress), 0.0f, 1.0f));
}

void PrePermissionPopup::ShowRemoteText() const
{
    const IRemoteConfigManager &remote = *OstrelCore::RemoteConfigManager();
    const std::string text =
        remote.IsInitalized() ? remote.GetString(OstrelRemoteKeys::PrePermissionContent) : "";
    for (const gw::Ref<gw::Label> &label : {_text, _richText})
        if (label && !text.empty())
            label->SetText(text);
}

void PrePermissionPopup::SetButtonsInteractable(bool interactable) const
{
    _noButton->SetInteractable(interactable);
    _yesButton->SetInteractable(interactable);
}
} // namespace Ostrel
