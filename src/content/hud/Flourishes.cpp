/*
 * Each function attaches a Flourish holding a lambda that makes one tween, so the motion starts
 * afresh from its first state whenever the widget is shown.
 */
#include "content/hud/Flourishes.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"
#include "game/hud/Flourish.h"

namespace gw::widget
{
void Turning(Host widget)
{
    widget.node.Add<Flourish>([](Node &node) {
        node.SetLocalRotation(noRotation);
        return tween::LocalSpin(node, {0, 0, -360}, 24).Eased(Ease::Linear).Looped(forever);
    });
}

void Breathing(Host widget)
{
    widget.node.Add<Flourish>([](Node &node) {
        return tween::ScaleFromTo(node, 1, 1.08f, 0.7f).Eased(Ease::InOutSine).Looped(forever, Loop::Yoyo);
    });
}

void PoppingIn(Host widget)
{
    widget.node.Add<Flourish>(
        [](Node &node) { return tween::ScaleFromTo(node, 0, 1, 0.3f).Eased(Ease::OutBack); });
}

void FadingIn(Graphic &graphic)
{
    // The opacity is copied once, here: the lambda sets alpha to 0, so a later showing could not
    // read it back.
    graphic.GetNode().Add<Flourish>([&graphic, opacity = graphic.Alpha()](Node &) {
        graphic.SetAlpha(0);
        return tween::Fade(graphic, opacity, 0.4f);
    });
}
} // namespace gw::widget
