#pragma once

#include "engine/render/SpriteView.h"
#include "engine/scene/Node.h"

namespace gw
{
// A sprite on a new child, in its parent's X-Y plane.
inline SpriteView &AddSprite(Node &parent, Sprite sprite, std::string_view layer, int order,
                             Vec3 place = Vec3(0))
{
    SpriteView &view = parent.AddChild(sprite.Name(), place).Add<SpriteView>(sprite);
    view.SetSorting(layer, order);
    return view;
}

// The same, laid on the water under a parent that stands upright.
inline SpriteView &AddFlatSprite(Node &parent, Sprite sprite, std::string_view layer, int order,
                                 Vec3 place = Vec3(0))
{
    SpriteView &view = AddSprite(parent, sprite, layer, order, place);
    view.GetNode().SetLocalRotation(Euler(90, 0, 0));
    return view;
}
} // namespace gw
