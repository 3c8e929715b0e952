#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Stroke.h"

namespace gw
{
// A band that follows where its node has been, and dwindles as its points grow old in game time. It begins
// afresh whenever it is enabled.
class TrailView final : public Drawable
{
public:
    bool IsEmitting() const { return _emitting; }
    // A trail that does not emit stays behind and runs out.
    void SetEmitting(bool emitting) { _emitting = emitting; }
    void Clear();

    void Paint(Painter &painter) override;

    Stroke stroke;
    float width = 1;
    // Seconds that a point lasts.
    float lifetime = 1;
    // How far the node moves before it leaves another point.
    float minPointDistance = 0.1f;
    // World units a second by which the points are carried off, as on a current.
    Vec3 drift{0};

protected:
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    void Extend();
    void Expire();

    bool _emitting = true;
    // Head first.
    std::vector<Vec3> _points;
    std::vector<float> _ages;
};
} // namespace gw
