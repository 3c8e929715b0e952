#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace gw::playtest
{
// The packing puzzle as a player thinks of it: open cells, and shapes that may not turn.
class Packing
{
public:
    struct Piece
    {
        std::vector<Int2> shape;
        // Where it lies now.
        std::optional<Int2> anchor;
    };

    // Bags are at most 8 cells each way.
    explicit Packing(const std::vector<Int2> &openCells);

    // An anchor for every piece, leaving pieces where they lie if it can. Empty when the player gives up.
    std::optional<std::vector<Int2>> Arrange(const std::vector<Piece> &pieces) const;
    // An anchor for one more piece, without moving the others.
    std::optional<Int2> FindGap(const Piece &piece, const std::vector<Piece> &placed) const;

private:
    using Cells = std::uint64_t;

    struct Spot
    {
        Int2 anchor;
        Cells cells;
    };
    struct Search;

    // None when the shape overhangs the largest bag.
    static Cells Covered(const std::vector<Int2> &shape, Int2 anchor);
    std::vector<Spot> SpotsFor(const Piece &piece) const;

    Cells _open;
};
} // namespace gw::playtest
