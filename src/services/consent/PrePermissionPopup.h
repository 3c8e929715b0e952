#pragma once

#include "engine/motion/Curve.h"
#include "engine/scene/Component.h"

namespace gw
{
class Button;
class GroupAlpha;
class Label;
} // namespace gw

namespace Ostrel
{
// The dialog that asks the player for consent. It moves in real time, as the game stands still while it is
// open, and removes itself once it is answered.
class PrePermissionPopup final : public gw::Component
{
public:
    using Action = std::function<void()>;

    gw::Ref<gw::Node> _animParent;
    gw::Ref<gw::Button> _noButton, _yesButton;
    // Its scale over the time of opening and of closing, 0..1.
    gw::Curve _openAnim, _closeAnim;
    // Both are optional, and take the remote configuration's text.
    gw::Ref<gw::Label> _text, _richText;
    // Optional: what dims the screen behind the dialog. It fades as the dialog grows and shrinks.
    gw::Ref<gw::GroupAlpha> _dimmer;

    void Open(float duration, Action noAction, Action yesAction);
    void Close(Action closeCallback);
    gw::Routine PlayAnim(float duration, gw::Curve curve, Action callback);

private:
    void OnEnable() override;
    void Pose(float progress, const gw::Curve &curve) const;
    void ShowRemoteText() const;
    void SetButtonsInteractable(bool interactable) const;

    float _animDuration = 0;
};
} // namespace Ostrel
