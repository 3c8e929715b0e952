#pragma once

#include "engine/assets/Sprite.h"
#include "engine/render/Drawable.h"

namespace gw
{
// Shows a sprite in its node's X-Y plane, with the pivot on the node.
class SpriteView final : public Drawable
{
public:
    explicit SpriteView(Sprite sprite = {}) : _sprite(sprite) {}

    Sprite GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = sprite; }

    Bounds WorldBounds() const override;
    void Paint(Painter &painter) override;

private:
    Sprite _sprite;
};
} // namespace gw
