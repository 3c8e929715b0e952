#pragma once

#include <string_view>

namespace gw
{
class Node;
class SpriteView;

// "items/<id>" for every kind of item: its plate, badge and colliders, in the shape that the configuration
// gives.
void AddBagItemTemplates();

// Shows a sprite on the node, sorted onto the ship's deck.
SpriteView &AddDeckSprite(Node &node, std::string_view sprite, int order);
} // namespace gw
