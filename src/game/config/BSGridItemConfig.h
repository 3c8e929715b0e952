#pragma once

#include "game/config/ItemConfig.h"

namespace gw
{
// One kind of item as the bag knows it.
struct BSGridItemConfig
{
    // The item that opens the locked cells it is dropped on instead of being placed.
    static constexpr int cellActivationId = 103;

    int ConfigID = 0;
    // Its shape, as (column, row) steps from the anchor cell.
    std::vector<Int2> Offsets;
    // One for each level that it can reach.
    std::vector<Sprite> LevelSprites;
    Template Prefab;
    const gw::ItemConfig *ItemConfig = nullptr;

    // The rectangle through the centres of its outermost cells, around the anchor cell.
    Area ShapeBounds() const
    {
        Area bounds;
        for (const Vec2 offset : Offsets)
            bounds = {glm::min(bounds.min, offset), glm::max(bounds.max, offset)};
        return bounds;
    }
};
} // namespace gw
