#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Stroke.h"

#include <vector>

namespace gw
{
// A band through world points, always facing the camera.
class LineView final : public Drawable
{
public:
    const std::vector<Vec3> &Points() const { return _points; }
    void SetPointCount(int count) { _points.resize(count, Vec3(0)); }
    // Lengthens the line if it has no such point yet.
    void SetPoint(int index, Vec3 point);

    float Width() const { return _width; }
    void SetWidth(float width) { _width = width; }

    Bounds WorldBounds() const override;
    void Paint(Painter &painter) override;

    Stroke stroke;

private:
    std::vector<Vec3> _points;
    float _width = 1;
};
} // namespace gw
