#pragma once

#include "engine/motion/Tween.h"
#include "engine/render/Material.h"

namespace gw
{
class Camera;
class Drawable;
class LineView;

// Tweens of what is drawn. Each has its first argument as its target, so a drawable and its material are
// separate targets.
namespace tween
{
Tween Fade(Drawable &drawable, float alpha, float duration);
// These two move the material's "_Color".
Tween Tint(Material &material, Color color, float duration);
Tween Fade(Material &material, float alpha, float duration);
Tween Number(Material &material, PropertyId property, float value, float duration);
Tween Zoom(Camera &camera, float size, float duration);
Tween Width(LineView &line, float width, float duration);
} // namespace tween
} // namespace gw
