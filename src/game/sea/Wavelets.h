#pragma once

#include "engine/assets/Sprite.h"
#include "engine/render/Drawable.h"

#include <vector>

namespace gw
{
// Little crests and glints that swell and sink all over the sea. They are no nodes: each is worked out from
// its square of water and the time when it is painted. The node lies flat on a scrolling strip.
class Wavelets final : public Drawable
{
public:
    std::vector<Sprite> sprites;
    // The squares that have one wavelet each, in the node's plane.
    Area extent;
    float squareSize = 4;
    // The strip jumps back after this distance, so the wavelets must repeat after it.
    float repeatLength = 40;
    float lifeSeconds = 3;

    void Paint(Painter &painter) override;

private:
    void PaintSquare(Painter &painter, int column, int row) const;
};
} // namespace gw
