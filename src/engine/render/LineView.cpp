/*
 * Stores a line's world points and paints them as one band.
 */
#include "engine/render/LineView.h"

#include "engine/render/Painter.h"

namespace gw
{
void LineView::SetPoint(int index, Vec3 point)
{
    // Points added on the way to `index` sit at the origin until they are set. A negative index
    // makes `at` throw.
    if (index >= std::ssize(_points))
        SetPointCount(index + 1);
    _points.at(index) = point;
}

Bounds LineView::WorldBounds() const
{
    if (_points.empty())
        return Drawable::WorldBounds();
    Bounds bounds{_points.front(), _points.front()};
    for (const Vec3 point : _points)
        bounds.Enclose(point);
    return {bounds.min - _width / 2, bounds.max + _width / 2};
}

void LineView::Paint(Painter &painter)
{
    painter.Band(_points, _width, stroke, GetInk());
}
} // namespace gw
