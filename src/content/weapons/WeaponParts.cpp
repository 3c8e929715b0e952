/*
 * Turns a name and level into an item's sprite and hangs sprites as child nodes, with the tier as
 * sorting order in the player ship's layer.
 */
#include "content/weapons/WeaponParts.h"

#include "game/run/DrawLayers.h"

#include <fmt/core.h>

namespace gw::weapon
{
Sprite Art(std::string_view name, int level)
{
    return Sprite::Get(fmt::format("items/{}_{}", name, level));
}

SpriteView &Part(Node &parent, Sprite sprite, Tier tier, Vec3 position)
{
    SpriteView &view = parent.AddChild(sprite.Name(), position).Add<SpriteView>(sprite);
    view.SetSorting(sorting::playerShip, static_cast<int>(tier));
    return view;
}
} // namespace gw::weapon
