/*
 * Cuts convex polygons to the clip rectangle and appends them to a draw list as triangle fans.
 * Write sorts out what is wholly inside, wholly outside or in between, and Append adds the corners
 * and indices, joining the last batch where it can. The clip lasts until it is set again, and
 * constructing a writer empties the list it is given.
 */
#include "engine/render/DrawListWriter.h"

namespace gw
{
Polygon::Polygon(std::initializer_list<Corner> corners)
{
    for (const Corner &corner : corners)
        Add(corner);
}

void Polygon::Add(const Corner &corner)
{
    // A corner beyond the array's capacity is dropped silently. Each cut of a convex polygon adds
    // at most one corner, so the four cuts in Write need room for four more.
    if (_count < std::ssize(_corners))
        _corners[_count++] = corner;
}

Corner Polygon::Between(const Corner &from, const Corner &to, float t)
{
    return {Lerp(from.point, to.point, t), Lerp(from.uv, to.uv, t), Lerp(from.tint, to.tint, t)};
}

DrawListWriter::DrawListWriter(DrawList &list) : _list(list)
{
    list.vertices.clear();
    list.outlineVertices.clear();
    list.outlineIndices.clear();
    list.indices.clear();
    list.batches.clear();
}

bool DrawListWriter::Touches(Area area) const
{
    // The comparisons are strict, so an area that merely meets the clip's edge does not touch it.
    return area.max.x > _clip.min.x && area.max.y > _clip.min.y && area.min.x < _clip.max.x &&
           area.min.y < _clip.max.y;
}

void DrawListWriter::Write(const Polygon &polygon, const Coat &coat)
{
    if (polygon.Count() < 3)
        return;
    Area around{polygon.begin()->point, polygon.begin()->point};
    for (const Corner &corner : polygon)
        around = {glm::min(around.min, corner.point), glm::max(around.max, corner.point)};

    // Most of the cost is in cutting, so a polygon whose surrounding box lies inside the clip
    // skips it.
    if (_clip.Contains(around.min) && _clip.Contains(around.max))
        Append(polygon, coat);
    else if (Touches(around))
        Append(polygon.Above([this](const Corner &corner) { return corner.point.x - _clip.min.x; })
                   .Above([this](const Corner &corner) { return corner.point.y - _clip.min.y; })
                   .Above([this](const Corner &corner) { return _clip.max.x - corner.point.x; })
                   .Above([this](const Corner &corner) { return _clip.max.y - corner.point.y; }),
               coat);
}

void DrawListWriter::Append(const Polygon &polygon, const Coat &coat)
{
    if (polygon.Count() < 3)
        return;
    const bool isOutline = coat.shading == Shading::Outline;
    std::vector<std::uint32_t> &indices = isOutline ? _list.outlineIndices : _list.indices;
    std::vector<Batch> &batches = _list.batches;
    // Drawing order must hold, so only the last batch can be extended. Outline corners have their
    // own arrays, and since shading is compared too, no batch mixes the two index lists.
    if (batches.empty() || batches.back().sheet != coat.sheet || batches.back().shading != coat.shading)
        batches.push_back({coat.sheet, coat.shading, static_cast<std::uint32_t>(indices.size())});

    const auto first =
        static_cast<std::uint32_t>(isOutline ? _list.outlineVertices.size() : _list.vertices.size());
    const Rgba8 overlay = ToBytes(coat.overlay);
    for (const auto &[point, uv, tint] : polygon)
    {
        const Vertex corner{point.x, point.y, uv.x, uv.y, ToBytes(tint), overlay, coat.edge, coat.sharpness};
        if (isOutline)
            _list.outlineVertices.push_back(
                {corner, coat.fillShift.x, coat.fillShift.y, coat.fillEdge, coat.fillAlpha});
        else
            _list.vertices.push_back(corner);
    }
    // A fan around the first corner: four corners starting at 10 give 10, 11, 12 and 10, 12, 13,
    // which is the 3 * (4 - 2) indices counted below.
    for (std::uint32_t last = first + 2; last < first + polygon.Count(); ++last)
        for (const std::uint32_t index : {first, last - 1, last})
            indices.push_back(index);
    batches.back().indexCount += 3 * (polygon.Count() - 2);
}

Rgba8 ToBytes(Color color)
{
    const auto byte = [](float share) { return static_cast<std::uint8_t>(Clamp01(share) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}
} // namespace gw
