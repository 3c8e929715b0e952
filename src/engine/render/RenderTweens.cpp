/*
 * Builds each tween from a target, a getter, a setter, an end value and a duration, all handed to
 * To. The lambdas hold the target by reference, so it must be alive whenever they are called.
 */
#include "engine/render/RenderTweens.h"

#include "engine/render/Camera.h"
#include "engine/render/LineView.h"

namespace gw::tween
{
namespace
{

// The setter reads the colour afresh each time and replaces only alpha, so a change of hue during
// the fade is kept.
template <class Colored>
Tween FadeOf(Colored &target, float alpha, float duration)
{
    return To(
        target, [&target] { return target.GetColor().a; },
        [&target](float now) { target.SetColor(target.GetColor().WithAlpha(now)); }, alpha, duration);
}
} // namespace

Tween Fade(Drawable &drawable, float alpha, float duration)
{
    return FadeOf(drawable, alpha, duration);
}

// Moves all of the colour, alpha included, so a Fade of the same material running alongside writes
// the same alpha.
Tween Tint(Material &material, Color color, float duration)
{
    return To(
        material, [&material] { return material.GetColor(); },
        [&material](Color now) { material.SetColor(now); }, color, duration);
}

Tween Fade(Material &material, float alpha, float duration)
{
    return FadeOf(material, alpha, duration);
}

Tween Number(Material &material, PropertyId property, float value, float duration)
{
    // The property is captured by value, since the parameter is gone once this function returns.
    return To(
        material, [&material, property] { return material.Number(property); },
        [&material, property](float now) { material.SetNumber(property, now); }, value, duration);
}

Tween Zoom(Camera &camera, float size, float duration)
{
    return To(
        camera, [&camera] { return camera.Size(); }, [&camera](float now) { camera.SetSize(now); }, size,
        duration);
}

Tween Width(LineView &line, float width, float duration)
{
    return To(
        line, [&line] { return line.Width(); }, [&line](float now) { line.SetWidth(now); }, width, duration);
}
} // namespace gw::tween
