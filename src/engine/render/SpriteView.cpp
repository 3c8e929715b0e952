/*
 * Places a sprite's area in the world through its node's frame, for bounds and painting.
 */
#include "engine/render/SpriteView.h"

#include "engine/render/Painter.h"
#include "engine/scene/Node.h"

namespace gw
{
Bounds SpriteView::WorldBounds() const
{
    const Frame &frame = GetNode().WorldFrame();
    const Area area = _sprite.WorldArea();
    const Vec3 center = frame.Point({area.Center(), 0});
    // Absolute axes enclose a turned sprite: a 2 by 2 area turned 45 degrees has extents of 1.41.
    const Vec3 extents = (glm::abs(frame.x) * area.Size().x + glm::abs(frame.y) * area.Size().y) / 2.0f;
    return {center - extents, center + extents};
}

void SpriteView::Paint(Painter &painter)
{
    if (!_sprite)
        return;
    painter.SetFrame(GetNode().WorldFrame());
    painter.Picture(_sprite, _sprite.WorldArea(), GetInk());
}
} // namespace gw
