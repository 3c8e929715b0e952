/*
 * Looks sprites up by name in the current Atlas and reads their records. A failed lookup leaves
 * the handle empty, and Record() then gives the shared blank record, so the methods here need no
 * null check.
 */
#include "engine/assets/Sprite.h"

#include "engine/assets/Atlas.h"
#include "engine/core/Log.h"

namespace gw
{
const SpriteRecord Sprite::nothing;

Sprite Sprite::Get(std::string_view name)
{
    Sprite sprite;
    sprite._record = Atlas::Current().FindSprite(name);
    if (!sprite)
        Log::Error("there is no sprite \"{}\"", name);
    return sprite;
}

bool Sprite::Exists(std::string_view name)
{
    return Atlas::Current().FindSprite(name) != nullptr;
}

bool Sprite::HasBorder() const
{
    // One wide side is enough: sides of 0, 0, 12 and 0 add up to 12.
    const SpriteBorder border = Border();
    return border.left + border.top + border.right + border.bottom > 0;
}

std::vector<Vec3> Sprite::Points(std::string_view name) const
{
    std::vector<Vec3> found;
    for (const SpriteRecord::NamedPoint &point : Record().points)
        if (point.name == name)
            found.emplace_back(point.offset, 0);
    return found;
}

Vec3 Sprite::Point(std::string_view name) const
{
    const std::vector<Vec3> found = Points(name);
    if (!found.empty())
        return found.front();
    Log::Error("sprite \"{}\" has no point \"{}\"", Name(), name);
    return Vec3(0);
}
} // namespace gw
