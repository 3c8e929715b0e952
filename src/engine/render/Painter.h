#pragma once

#include "engine/assets/Sprite.h"
#include "engine/render/DrawListWriter.h"

#include <span>

namespace gw
{
class Camera;
class Material;
class TextLayout;
struct Stroke;

// How a picture is coloured.
struct Ink
{
    Color color{};
    const Material *material = nullptr;
    bool additive = false;
};

// What drawables paint with. Each call lies over the ones before. Areas are in the X-Y plane of the current
// frame, and an empty sprite paints as a solid colour.
class Painter
{
public:
    // Empties the list.
    explicit Painter(DrawList &list) : _writer(list) {}

    // Paints in the scene as the camera sees it, or, without one, on the screen. Resets opacity and clips.
    void Begin(const Camera *camera);
    // Usually a node's world frame.
    void SetFrame(const Frame &frame);

    // Multiplies the alpha of all that follows.
    void SetOpacity(float opacity) { _opacity = opacity; }
    // Until the matching PopClip, nothing shows outside the upright screen rectangle around this area.
    void PushClip(Area area);
    void PopClip();

    // Stretched over the area.
    void Picture(Sprite sprite, Area area, const Ink &ink = {});
    // The same, but the sprite's border keeps its thickness: `borderScale` units for each art unit, or less
    // when the area is too small for that.
    void Sliced(Sprite sprite, Area area, const Ink &ink = {}, float borderScale = 1);
    // Only part of what Picture would paint: a rectangle, or a convex polygon of up to 8 corners, in shares
    // of the area from (0, 0) at its bottom left to (1, 1) at its top right.
    void Portion(Sprite sprite, Area area, Area shares, const Ink &ink = {});
    void Portion(Sprite sprite, Area area, std::span<const Vec2> shares, const Ink &ink = {});

    // With the bottom left of the text's box at `corner`.
    void Text(const TextLayout &text, Vec2 corner, Color color = colors::white);
    // A band through world points, whatever the frame.
    void Band(std::span<const Vec3> points, float width, const Stroke &stroke, const Ink &ink = {});

private:
    // A cut across a band, on the screen.
    struct Rib
    {
        Vec2 center{0};
        float distance = 0;
        Vec2 toLeft{0};
        Color tint{};
    };

    // One pass over a text's letters: their outline, or their fill.
    struct LetterCoat
    {
        // In ems, like the drop.
        float growth = 0;
        float drop = 0;
        Color color{};
        // The colour that the letters are filled with, which an outline leaves room for.
        Color fill{};
        Shading shading = Shading::Blended;
    };

    Vec2 ProjectVector(Vec3 world) const;
    Vec2 ToScreen(Vec2 local) const { return _origin + _right * local.x + _up * local.y; }
    bool IsVisible(Area area) const;
    Area ScreenArea(Area area) const;

    Polygon Shape(Area area, Area uv, Color tint) const;
    void Shine(const Polygon &shape, Area area, const SpriteRecord &sprite, const Ink &ink);
    void Letters(const TextLayout &text, Vec2 corner, const LetterCoat &look);
    void PlaceRibs(std::span<const Vec3> points);
    void ShapeRibs(float width, const Stroke &stroke, Color tint);
    void Span(const Rib &from, const Rib &to, const SpriteRecord &sprite, float period, const Coat &coat);
    void Cap(const Rib &end, bool isFirst, const SpriteRecord &sprite, const Coat &coat);

    DrawListWriter _writer;
    bool _inScene = false;
    float _pointsPerUnit = 1;
    Vec2 _worldOrigin{0};
    // The current frame on the screen.
    Vec2 _origin{0}, _right{1, 0}, _up{0, 1};
    float _opacity = 1;
    std::vector<Area> _outerClips;
    std::vector<Rib> _ribs;
};
} // namespace gw
