/*
 * Turns sprites, nine-part pictures, text and bands into coloured screen polygons and hands them
 * to the writer, which clips and batches them. Begin comes first, as it sets the mapping from
 * world to screen and resets opacity and clips; SetFrame builds on that to place a drawable's
 * local space. Areas and text go through this frame, while a band takes world points directly.
 * Inks are mixed with the current opacity into premultiplied colours before anything is written. A
 * band's steps share `_ribs`: they are placed, then shaped, then joined by spans and caps.
 */
#include "engine/render/Painter.h"

#include "engine/assets/Atlas.h"
#include "engine/assets/SheetFormat.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Stroke.h"
#include "engine/render/TextLayout.h"

#include <algorithm>

namespace gw
{
namespace
{
// Half a step of a colour byte: an alpha below this rounds to 0 in ToBytes, so painting it would
// be wasted.
constexpr float faintest = 0.5f / 255;
constexpr Color glowLight{0.42f, 0.36f, 0.16f};
// An opaque picture of this many square points is worth a draw call of its own, without blending.
constexpr float worthPlainDrawing = 300 * 300;

// An ink in the terms of a vertex.
struct Mix
{
    // Premultiplied. Additive ink has alpha 0 here, so it adds its colour without dimming what is
    // behind.
    Color tint;
    Color overlay = colors::clear;
    // The opacity before flash and additive change the tint, so that visibility can still be
    // judged for additive ink.
    float alpha = 1;
};

Mix Mixed(const Ink &ink, float opacity)
{
    const Material::Effects effects = ink.material ? ink.material->GetEffects() : Material::Effects();
    const Color color = ink.color * effects.tint;
    const float alpha = Clamp01(color.a * opacity);
    // A flash moves colour from the texel to the overlay. With alpha 0.4 and flash 0.25 the tint's
    // colour is scaled by 0.3 and the flash colour by 0.1, while the tint's alpha stays 0.4.
    return {.tint = (color * (alpha * (1 - effects.flash))).WithAlpha(ink.additive ? 0 : alpha),
            .overlay = (effects.flashColor * effects.flash + glowLight * effects.glow) * alpha,
            .alpha = alpha};
}

const SpriteRecord &RecordOf(Sprite sprite)
{
    // An empty sprite falls back on the atlas's blank record, so plain coloured areas and strokes
    // take the same path as pictures.
    return sprite ? sprite.Record() : Atlas::Current().Blank();
}

Vec2 PointIn(Area area, Vec2 share)
{
    return area.min + area.Size() * share;
}

Area PartOf(Area area, Area shares)
{
    return {PointIn(area, shares.min), PointIn(area, shares.max)};
}

std::array<Vec2, 4> CornersOf(Area area)
{
    // The corners go round the outline, as the writer's cuts and triangle fans need. Shape also
    // pairs two such lists by index, so the order must be the same for points and uvs.
    return {area.min, Vec2(area.max.x, area.min.y), area.max, Vec2(area.min.x, area.max.y)};
}

// A colour tag changes the letter's fill, not its outline.
Color FillOf(const TextLayout::Letter &letter, Color color)
{
    // A tag's own alpha still fades with the text: 0.5 in a text at 0.5 gives 0.25.
    return letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color;
}

} // namespace

void Painter::Begin(const Camera *camera)
{
    _inScene = camera != nullptr;
    _pointsPerUnit = camera ? camera->PointsPerUnit() : 1;
    // The screen point of the world's origin. Every later point is this plus a scaled projection,
    // so the camera is not needed again.
    _worldOrigin = camera ? Vec2(camera->WorldToScreen(Vec3(0))) : Vec2(0);
    _opacity = 1;
    _outerClips.clear();
    _writer.SetClip({Vec2(0), screenSize});
}

void Painter::SetFrame(const Frame &frame)
{
    _origin = _worldOrigin + ProjectVector(frame.origin);
    _right = ProjectVector(frame.x);
    _up = ProjectVector(frame.y);
}

void Painter::PushClip(Area area)
{
    const Area outer = _outerClips.emplace_back(_writer.Clip());
    // A clip can only shrink the one around it, and in a turned frame it is the upright box around
    // the area. Areas that do not meet give a minimum above the maximum, such as 120 and 100, and
    // the writer's cuts then leave nothing.
    const Area inner = ScreenArea(area);
    _writer.SetClip({glm::max(outer.min, inner.min), glm::min(outer.max, inner.max)});
}

void Painter::PopClip()
{
    // Needs a PushClip since the last Begin that has not been popped yet; `back` must not be
    // called on an empty list.
    _writer.SetClip(_outerClips.back());
    _outerClips.pop_back();
}

void Painter::Picture(Sprite sprite, Area area, const Ink &ink)
{
    Portion(sprite, area, Area{Vec2(0), Vec2(1)}, ink);
}

void Painter::Sliced(Sprite sprite, Area area, const Ink &ink, float borderScale)
{
    if (!sprite.HasBorder())
        return Picture(sprite, area, ink);
    const Mix mix = Mixed(ink, _opacity);
    if (mix.alpha < faintest || area.Size().x <= 0 || area.Size().y <= 0 || !IsVisible(area))
        return;

    const SpriteRecord &record = sprite.Record();
    const Vec2 low(record.border.left, record.border.bottom);
    const Vec2 high(record.border.right, record.border.top);
    // Borders shrink when they do not fit: 10 and 10 in an area 15 wide are scaled by 0.75 and
    // leave no middle. An axis without borders divides by zero, and the infinity lets
    // `borderScale` win. That needs a positive size, which the return above ensures.
    const Vec2 scale = glm::min(Vec2(borderScale), area.Size() / (low + high));
    const std::array cuts = {area.min, area.min + low * scale, area.max - high * scale, area.max};
    const std::array shares = {Vec2(0), low / record.size, 1.0f - high / record.size, Vec2(1)};
    const auto cell = [](const std::array<Vec2, 4> &lines, int column, int row) {
        return Area{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
    };
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
        {
            const Area part = cell(cuts, column, row);
            // A missing border or a middle squeezed out leaves an empty cell.
            if (part.Size().x <= 0 || part.Size().y <= 0)
                continue;
            const Polygon shape = Shape(part, PartOf(record.uv, cell(shares, column, row)), mix.tint);
            _writer.Write(shape, {.sheet = record.sheet, .overlay = mix.overlay});
            // Given the whole area rather than the cell, so that one band sweeps across all nine.
            Shine(shape, area, record, ink);
        }
}

void Painter::Portion(Sprite sprite, Area area, Area shares, const Ink &ink)
{
    Portion(sprite, area, CornersOf(shares), ink);
}

// The shares place each corner in both the area and the sprite, so the picture is cut rather than
// squeezed. They must go round a convex outline.
void Painter::Portion(Sprite sprite, Area area, std::span<const Vec2> shares, const Ink &ink)
{
    if (!IsVisible(area))
        return;
    const Mix mix = Mixed(ink, _opacity);
    if (mix.alpha < faintest)
        return;

    const SpriteRecord &record = RecordOf(sprite);
    Polygon shape;
    for (const Vec2 share : shares)
        shape.Add({ToScreen(PointIn(area, share)), PointIn(record.uv, share), mix.tint});
    const Vec2 size = ScreenArea(area).Size();
    // A white tint also means full alpha and no additive light, so blending would change nothing.
    // The size is taken before clipping: 400 by 300 points qualifies, exactly 300 by 300 does not.
    const bool plain =
        record.opaque && mix.tint == colors::white && !ink.material && size.x * size.y > worthPlainDrawing;
    _writer.Write(shape, {.sheet = record.sheet,
                          .shading = plain ? Shading::Plain : Shading::Blended,
                          .overlay = mix.overlay});
    Shine(shape, area, record, ink);
}

void Painter::Text(const TextLayout &text, Vec2 corner, Color color)
{
    const TextStyle &style = text.Style();
    if (color.a * _opacity < faintest)
        return;
    // An opaque fill hides the outline under it, but a see-through one would show it: then the outline
    // leaves room for the fill, which takes a shading of its own. The fills go along with their outlines, so
    // that fading texts one after another share a draw call.
    const bool seeThrough = std::ranges::any_of(text.Letters(), [&](const TextLayout::Letter &letter) {
        // One see-through letter is enough to switch the whole text, since both passes use a
        // single shading.
        return FillOf(letter, color).a * _opacity < 1;
    });
    const Shading shading = style.outline > 0 && seeThrough ? Shading::Outline : Shading::Blended;
    // Every outline goes under every letter, so that none cuts into its neighbour.
    if (style.outline > 0)
    {
        // The outline fades along with the text. The text's own colour goes along as `fill`, from
        // which Letters works out how much each letter will cover.
        const Color rim = style.outlineColor.WithAlpha(style.outlineColor.a * color.a);
        Letters(
            text, corner,
            {.growth = style.outline, .drop = style.drop, .color = rim, .fill = color, .shading = shading});
    }
    Letters(text, corner, {.color = color, .fill = color, .shading = shading});
}

void Painter::Band(std::span<const Vec3> points, float width, const Stroke &stroke, const Ink &ink)
{
    const Mix mix = Mixed(ink, _opacity);
    // Has to come before the test, as it fills `_ribs`. Points that all fall together leave one
    // rib, and nothing is painted.
    PlaceRibs(points);
    if (_ribs.size() < 2 || mix.alpha < faintest)
        return;
    ShapeRibs(width, stroke, mix.tint);

    const SpriteRecord &record = RecordOf(stroke.sprite);
    const Coat coat{.sheet = record.sheet, .overlay = mix.overlay};
    // In screen points. A repeat length of 2 at 50 points per unit starts the sprite again every
    // 100 points; without one, the sprite stretches once over the whole band.
    const float period =
        stroke.repeatLength > 0 ? stroke.repeatLength * _pointsPerUnit : _ribs.back().distance;
    for (std::size_t i = 1; i < _ribs.size(); ++i)
        Span(_ribs[i - 1], _ribs[i], record, period, coat);
    if (stroke.roundEnds)
    {
        Cap(_ribs.front(), true, record, coat);
        Cap(_ribs.back(), false, record, coat);
    }
}

Vec2 Painter::ProjectVector(Vec3 world) const
{
    // In the scene height is dropped and world Z becomes screen y; otherwise X and Y are used and
    // Z is dropped.
    return Vec2(world.x, _inScene ? world.z : world.y) * _pointsPerUnit;
}

bool Painter::IsVisible(Area area) const
{
    return _writer.Touches(ScreenArea(area));
}

Area Painter::ScreenArea(Area area) const
{
    const Vec2 center = ToScreen(area.Center());
    // Half the size of the upright box around the area, however the frame turns or mirrors it. A
    // 10 by 10 square turned by 45 degrees gets about 14.1 each way.
    const Vec2 extents = (glm::abs(_right * area.Size().x) + glm::abs(_up * area.Size().y)) / 2.0f;
    return {center - extents, center + extents};
}

Polygon Painter::Shape(Area area, Area uv, Color tint) const
{
    const std::array points = CornersOf(area);
    const std::array uvs = CornersOf(uv);
    Polygon shape;
    for (std::size_t i = 0; i < points.size(); ++i)
        shape.Add({ToScreen(points[i]), uvs[i], tint});
    return shape;
}

// Paints the shape once more, as light, in a slanted band that is brightest along its middle. At locations 0
// and 1 the band is just outside the area.
void Painter::Shine(const Polygon &shape, Area area, const SpriteRecord &sprite, const Ink &ink)
{
    constexpr float halfWidth = 0.16f;
    constexpr float slant = 0.45f;
    constexpr int steps = 8;
    constexpr float lightPerStep = 0.06f;
    if (!ink.material || !ink.material->GetEffects().shines)
        return;

    // Perpendicular to the band, which leans because some of the frame's up direction is mixed in.
    const Vec2 across = DirectionOf(DirectionOf(_right) + DirectionOf(_up) * slant);
    const float start = glm::dot(ToScreen(area.min), across);
    const float extent = glm::dot(ToScreen(area.max), across) - start;
    // Positions count from 0 at the area's low corner to 1 at its high one. Location 0 puts the
    // middle at -0.16, so the band ends at 0; location 1 puts it at 1.16, so the band begins at 1.
    const float middle = Lerp(-halfWidth, 1 + halfWidth, ink.material->GetEffects().shineLocation);
    const auto offset = [&](const Corner &corner) {
        return (glm::dot(corner.point, across) - start) / extent - middle;
    };
    const Color light = colors::white * (lightPerStep * Mixed(ink, _opacity).alpha);
    // Eight nested bands add up to a stepped falloff. The middle lies in all of them and gets 8 *
    // 0.06 = 0.48, while a point 0.09 away lies only in the widest four and gets 0.24.
    for (int step = 1; step <= steps; ++step)
    {
        const float reach = halfWidth * step / steps;
        Polygon band = shape.Above([&](const Corner &corner) { return reach - offset(corner); })
                           .Above([&](const Corner &corner) { return reach + offset(corner); });
        // With no tint only the overlay is left, and that follows the texel's alpha, so the light
        // stays within the picture's shape.
        for (Corner &corner : band)
            corner.tint = colors::clear;
        _writer.Write(band, {.sheet = sprite.sheet, .overlay = light});
    }
}

// Paints the letters' shapes, grown and lowered for an outline.
void Painter::Letters(const TextLayout &text, Vec2 corner, const LetterCoat &look)
{
    const float em = text.Style().size;
    // The geometric mean of the two axes gives uneven scales a single size: lengths of 4 and 1
    // count as 2.
    const float pointsPerEm = em * std::sqrt(glm::length(_right) * glm::length(_up));
    // Too small to read, and a scale of zero would break the division below.
    if (pointsPerEm < 1)
        return;
    const bool isOutline = look.growth > 0;
    // The field reaches further than the shape; what lies beyond the soft edge is not worth filling.
    constexpr float softEdgePoints = 2;
    // The margin in ems that can be trimmed from each side of a glyph's box. If the reach were
    // 0.2, a growth of 0.05 at 40 points per em would leave 0.2 - 0.05 - 0.05 = 0.1.
    const float spare = std::max(0.0f, sheet_format::glyphReach - look.growth - softEdgePoints / pointsPerEm);
    // A lower edge value grows the letter. `fillEdge` stays 0 in the fill's pass, which marks
    // those corners as the fill's own.
    Coat coat{.sheet = Atlas::Current().GetFont().sheet,
              .shading = look.shading,
              .edge = sheet_format::GlyphFieldAt(-look.growth),
              .sharpness = pointsPerEm / sheet_format::glyphFieldPerEm,
              .fillEdge = isOutline ? sheet_format::GlyphFieldAt(0) : 0};

    for (const TextLayout::Letter &letter : text.Letters())
    {
        const Glyph &glyph = *letter.glyph;
        // As a share of the box, so that the same cut fits both the box and its uv and the letter
        // does not shift.
        const Vec2 trim = spare / glyph.box.Size();
        const Area kept{trim, 1.0f - trim};
        const Area box = PartOf(glyph.box, kept);
        const Vec2 pen = corner + letter.pen - Vec2(0, look.drop * em);
        const Color fill = FillOf(letter, look.fill);
        const Color own = isOutline ? look.color : fill;
        const Color tint = own.WithAlpha(1) * Clamp01(own.a * _opacity);
        if (isOutline)
        {
            // The fill lies `drop` ems above the outline, so a point of the outline is that much lower in the
            // fill's own glyph.
            coat.fillShift = Vec2(0, -look.drop) * glyph.uv.Size() / glyph.box.Size();
            // Set anew for each letter, since a colour tag can change the fill's alpha.
            coat.fillAlpha = Clamp01(fill.a * _opacity);
        }
        _writer.Write(Shape({pen + box.min * em, pen + box.max * em}, PartOf(glyph.uv, kept), tint), coat);
    }
}

// Leaves out points that crowd the one before: they would add triangles and no shape.
void Painter::PlaceRibs(std::span<const Vec3> points)
{
    constexpr float shortestSpan = 8;
    constexpr float shortestLastSpan = 0.5f;
    _ribs.clear();
    for (const Vec3 &point : points)
    {
        const Vec2 center = _worldOrigin + ProjectVector(point);
        if (_ribs.empty())
        {
            _ribs.push_back({.center = center});
            continue;
        }
        // Measured from the last rib kept, not the last point seen, so short steps add up: of
        // points 3 apart in a row, every third is kept.
        const float step = glm::distance(center, _ribs.back().center);
        // The last point has a lower limit so that the band reaches its end. It is known by its
        // address, since an earlier point may have the same value.
        if (step >= (&point == &points.back() ? shortestLastSpan : shortestSpan))
            _ribs.push_back({.center = center, .distance = _ribs.back().distance + step});
    }
}

void Painter::ShapeRibs(float width, const Stroke &stroke, Color tint)
{
    // Above zero, because Band goes on only with two ribs or more, and each lies at least half a
    // point past the one before.
    const float length = _ribs.back().distance;
    for (std::size_t i = 0; i < _ribs.size(); ++i)
    {
        Rib &rib = _ribs[i];
        const float along = rib.distance / length;
        // The first rib has nothing before it and the last nothing after, so DirectionOf gets a
        // zero vector there and has to cope with it.
        const Vec2 before = DirectionOf(rib.center - _ribs[i > 0 ? i - 1 : i].center);
        const Vec2 after = DirectionOf(_ribs[std::min(i + 1, _ribs.size() - 1)].center - rib.center);
        // Halfway between the two spans' directions, so that both share one edge at the bend and
        // no gap opens.
        const Vec2 ahead = DirectionOf(before + after);
        const float widthShare = stroke.widths.IsEmpty() ? 1 : stroke.widths.Evaluate(along);
        const Color color = stroke.colors.Evaluate(along);
        // A quarter turn to the left, half the width long: a width of 2 at 50 points per unit
        // reaches 50 points to each side.
        rib.toLeft = Vec2(-ahead.y, ahead.x) * (width * widthShare * _pointsPerUnit / 2);
        rib.tint = tint * (color.WithAlpha(1) * color.a);
    }
}

// A sprite on a sheet cannot wrap around, so the span is cut wherever the sprite starts again.
void Painter::Span(const Rib &from, const Rib &to, const SpriteRecord &sprite, float period, const Coat &coat)
{
    // Counted in repeats of the sprite. From 80 to 250 with a period of 100 this runs from 0.8 to
    // 2.5, and the loop writes 0.8 to 1, 1 to 2 and 2 to 2.5.
    const float first = from.distance / period;
    const float last = to.distance / period;
    for (int repeat = static_cast<int>(first); repeat < last; ++repeat)
    {
        const auto cornerAt = [&](float along, float side) {
            // The share of the way between the two ribs, so that width and tint run on smoothly
            // across the cuts.
            const float t = (along - first) / (last - first);
            return Corner{Lerp(from.center, to.center, t) + Lerp(from.toLeft, to.toLeft, t) * side,
                          PointIn(sprite.uv, {along - repeat, (1 + side) / 2}), Lerp(from.tint, to.tint, t)};
        };
        const float start = std::max<float>(first, repeat);
        const float end = std::min<float>(last, repeat + 1);
        _writer.Write({cornerAt(start, -1), cornerAt(end, -1), cornerAt(end, 1), cornerAt(start, 1)}, coat);
    }
}

// Half a disc that carries on the sprite's first or last column.
void Painter::Cap(const Rib &end, bool isFirst, const SpriteRecord &sprite, const Coat &coat)
{
    constexpr int sides = 5;
    // Turning `toLeft` back by a quarter gives the band's direction at half its width, which makes
    // the arc round. The first cap points the other way.
    const Vec2 outward = Vec2(end.toLeft.y, -end.toLeft.x) * (isFirst ? -1.0f : 1.0f);
    Polygon cap;
    for (int i = 0; i <= sides; ++i)
    {
        // Runs from 1 at the left edge to -1 at the right, so the arc's ends meet the corners of
        // the neighbouring span.
        const float side = std::cos(pi * i / sides);
        cap.Add({end.center + end.toLeft * side + outward * std::sin(pi * i / sides),
                 PointIn(sprite.uv, {isFirst ? 0 : 1, (1 + side) / 2}), end.tint});
    }
    _writer.Write(cap, coat);
}
} // namespace gw
