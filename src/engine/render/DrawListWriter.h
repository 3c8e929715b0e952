#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace gw
{
struct Corner
{
    // On the screen.
    Vec2 point;
    Vec2 uv;
    // Premultiplied.
    Color tint;
};

// A convex shape with room for the corners that cutting adds.
class Polygon
{
public:
    Polygon() = default;
    Polygon(std::initializer_list<Corner> corners);

    void Add(const Corner &corner);
    int Count() const { return _count; }
    const Corner *begin() const { return _corners.data(); }
    const Corner *end() const { return begin() + _count; }
    Corner *begin() { return _corners.data(); }
    Corner *end() { return begin() + _count; }

    // The part where `height`, a linear function of the corners, is not negative.
    template <class Height>
    Polygon Above(Height height) const
    {
        Polygon kept;
        for (int i = 0; i < _count; ++i)
        {
            const Corner &from = _corners[i];
            const Corner &to = _corners[(i + 1) % _count];
            const float fromHeight = height(from);
            const float toHeight = height(to);
            if (fromHeight >= 0)
                kept.Add(from);
            if ((fromHeight >= 0) != (toHeight >= 0))
                kept.Add(Between(from, to, fromHeight / (fromHeight - toHeight)));
        }
        return kept;
    }

    static Corner Between(const Corner &from, const Corner &to, float t);

private:
    std::array<Corner, 14> _corners;
    int _count = 0;
};

// What is the same all over a polygon; see Vertex and Batch.
struct Coat
{
    const Sheet *sheet = nullptr;
    Shading shading = Shading::Blended;
    Color overlay = colors::clear;
    float edge = 0;
    float sharpness = 0;
    // Only an outline's shading uses these; see OutlineVertex.
    Vec2 fillShift{0};
    float fillEdge = 0;
    float fillAlpha = 0;
};

// Turns polygons into the triangles and batches of a draw list. It cuts them to the clip itself, so that a
// scroll view costs no draw call.
class DrawListWriter
{
public:
    // Empties the list.
    explicit DrawListWriter(DrawList &list);

    Area Clip() const { return _clip; }
    void SetClip(Area clip) { _clip = clip; }
    bool Touches(Area area) const;

    void Write(const Polygon &polygon, const Coat &coat);

private:
    void Append(const Polygon &polygon, const Coat &coat);

    DrawList &_list;
    Area _clip{Vec2(0), screenSize};
};

Rgba8 ToBytes(Color color);
} // namespace gw
