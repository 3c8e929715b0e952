/*
 * Builds tweens for rectangles and graphics from pairs of getters and setters. Every function goes
 * through Property, which binds the pair to the owner and passes it to To.
 */
#include "engine/ui/UiTweens.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace gw::tween
{
namespace
{
template <class Owner, class Get, class Set, class T>
Tween Property(Object &target, Owner &owner, Get get, Set set, T to, float duration)
{
    // Both closures hold a Ref of their own instead of the caller's reference. std::invoke lets
    // member functions and lambdas serve alike as accessors.
    const Ref<Owner> ref(owner);
    return To(
        target, [ref, get] { return std::invoke(get, *ref); },
        [ref, set](T value) { std::invoke(set, *ref, value); }, to, duration);
}
} // namespace

Tween AnchoredMove(UiRect &rect, Vec2 position, float duration)
{
    return Property(rect.GetNode(), rect, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, position,
                    duration);
}

Tween AnchoredMoveX(UiRect &rect, float x, float duration)
{
    const auto get = [](const UiRect &moved) { return moved.AnchoredPosition().x; };
    // The setter reads the current y at each step, so a move along Y can run at the same time.
    return Property(rect.GetNode(), rect, get, &UiRect::SetAnchoredX, x, duration);
}

Tween AnchoredMoveY(UiRect &rect, float y, float duration)
{
    const auto get = [](const UiRect &moved) { return moved.AnchoredPosition().y; };
    return Property(rect.GetNode(), rect, get, &UiRect::SetAnchoredY, y, duration);
}

Tween Resize(UiRect &rect, Vec2 size, float duration)
{
    return Property(rect.GetNode(), rect, &UiRect::Size, &UiRect::SetSize, size, duration);
}

Tween Fill(Image &image, float amount, float duration)
{
    return Property(image, image, &Image::FillAmount, &Image::SetFillAmount, amount, duration);
}

Tween Tint(Graphic &graphic, Color color, float duration)
{
    // The colour includes alpha, so Tint and Fade on one graphic write the same value.
    return Property(graphic, graphic, &Graphic::GetColor, &Graphic::SetColor, color, duration);
}

Tween Fade(Graphic &graphic, float alpha, float duration)
{
    return Property(graphic, graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, duration);
}

} // namespace gw::tween
