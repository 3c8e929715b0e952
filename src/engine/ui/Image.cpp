/*
 * Draws a sprite or plain colour in the image's rectangle by one of three routes. A partial
 * clockwise fill becomes a fan of triangles, anything else without a border becomes a single
 * portion, and a bordered sprite is sliced, under a clip while it is partly filled.
 */
#include "engine/ui/Image.h"

#include "engine/render/Material.h"
#include "engine/render/Painter.h"

#include <array>

namespace gw
{
namespace
{
Area Fitted(Vec2 shape, Area room)
{
    // The tighter axis decides the scale: a 200 by 100 sprite in a 100 by 100 room gets min(0.5,
    // 1), so it covers 100 by 50 about the centre.
    const Vec2 scale = room.Size() / shape;
    const Vec2 extents = shape * std::min(scale.x, scale.y) * 0.5f;
    return {room.Center() - extents, room.Center() + extents};
}

// The filled part, in shares of the whole.
Area FilledShares(FillDirection direction, float amount)
{
    switch (direction)
    {
    case FillDirection::Left:
        return {{1 - amount, 0}, {1, 1}};
    case FillDirection::Up:
        return {{0, 0}, {1, amount}};
    case FillDirection::Down:
        return {{0, 1 - amount}, {1, 1}};
    // Also reached by Clockwise, whose shares matter only at a full amount, when they span the
    // whole.
    default:
        return {{0, 0}, {amount, 1}};
    }
}

// An eighth of a turn at a time, so that each piece is a triangle from the centre to one edge.
void PaintSector(Painter &painter, Sprite sprite, Area area, float turns, const Ink &ink)
{
    constexpr float eighth = 0.125f;
    const auto onEdge = [](float turn) {
        const Vec2 way(std::sin(2 * pi * turn), std::cos(2 * pi * turn));
        // Dividing by the longer component pushes the point out to the square's edge: an eighth of
        // a turn lands on the corner (1, 1).
        return anchor::center + way * (0.5f / std::max(std::abs(way.x), std::abs(way.y)));
    };
    for (float from = 0; from < turns; from += eighth)
        painter.Portion(sprite, area,
                        std::array{anchor::center, onEdge(from), onEdge(std::min(from + eighth, turns))},
                        ink);
}

} // namespace

Material &Image::GetMaterial()
{
    if (!_material)
        _material = std::make_shared<Material>();
    return *_material;
}

void Image::Paint(Painter &painter, Color color)
{
    if (_fillAmount == 0)
        return;
    const Sprite sprite = _standIn ? _standIn : _sprite;
    const Ink ink{color, _material.get(), Additive};
    const Area area = sprite && Fit == ImageFit::KeepAspect ? Fitted(sprite.Size(), Rect().LocalArea())
                                                            : Rect().LocalArea();
    const bool partial = _fillAmount < 1;
    const Area shares = FilledShares(FillsTo, _fillAmount);

    if (partial && FillsTo == FillDirection::Clockwise)
        return PaintSector(painter, sprite, area, _fillAmount, ink);
    if (!sprite.HasBorder())
        return painter.Portion(sprite, area, shares, ink);

    // Clipping keeps the border's thickness and cuts it off at the fill's end, where a narrower
    // area would squeeze the sprite.
    if (partial)
        painter.PushClip({area.min + area.Size() * shares.min, area.min + area.Size() * shares.max});
    painter.Sliced(sprite, area, ink, ArtScale);
    if (partial)
        painter.PopClip();
}
} // namespace gw
