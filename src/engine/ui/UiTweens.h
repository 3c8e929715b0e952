#pragma once

#include "engine/motion/Tween.h"

namespace gw
{
class Graphic;
class Image;
class UiRect;

namespace tween
{
// These have the rectangle's node as their target, like the other tweens of a pose.
Tween AnchoredMove(UiRect &rect, Vec2 position, float duration);
Tween AnchoredMoveX(UiRect &rect, float x, float duration);
Tween AnchoredMoveY(UiRect &rect, float y, float duration);
Tween Resize(UiRect &rect, Vec2 size, float duration);

// These have the component as their target.
Tween Fill(Image &image, float amount, float duration);
Tween Tint(Graphic &graphic, Color color, float duration);
Tween Fade(Graphic &graphic, float alpha, float duration);
} // namespace tween
} // namespace gw
