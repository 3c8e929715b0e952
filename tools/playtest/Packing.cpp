/*
 * Solves the bag puzzle on a board held as one 64-bit mask, where a set bit is a cell. SpotsFor
 * lists the anchors at which a piece lies wholly on open cells, Covered having turned shape and
 * anchor into a mask. FindGap takes the first such spot clear of the placed pieces, while Arrange
 * searches for places for all pieces at once. Overlap is then a single AND.
 */
#include "playtest/Packing.h"

#include <bit>

namespace gw::playtest
{
namespace
{
// The board needs 8 × 8 = 64 bits, exactly what Cells holds, so a larger side needs a wider type.
constexpr int side = 8;
}

// Tries the large pieces first, and backs up when one finds no room.
struct Packing::Search
{
    std::vector<std::vector<Spot>> spots;
    std::vector<std::size_t> order;
    std::vector<Int2> anchors;
    // Shared by the whole search and spent on each placement tried. Once used up, every level
    // fails in turn, so an arrangement that exists may go unfound.
    int patience = 20000;

    bool PlaceFrom(std::size_t step, Cells taken)
    {
        if (step == order.size())
            return true;
        for (const Spot &spot : spots[order[step]])
        {
            if (spot.cells & taken)
                continue;
            if (--patience < 0)
                return false;
            anchors[order[step]] = spot.anchor;
            // Taken is passed by value, so backing up needs no undoing, and a later try overwrites
            // the anchor.
            if (PlaceFrom(step + 1, taken | spot.cells))
                return true;
        }
        return false;
    }
};

// A single open cell off the board makes the whole mask 0, and then nothing fits.
Packing::Packing(const std::vector<Int2> &openCells) : _open(Covered(openCells, {0, 0})) {}

Packing::Cells Packing::Covered(const std::vector<Int2> &shape, Int2 anchor)
{
    Cells cells = 0;
    for (const Int2 offset : shape)
    {
        const Int2 cell = anchor + offset;
        if (std::min(cell.x, cell.y) < 0 || std::max(cell.x, cell.y) >= side)
            return 0;
        // Cell (3, 2) becomes bit 2 * 8 + 3 = 19.
        cells |= Cells(1) << (cell.y * side + cell.x);
    }
    return cells;
}

std::vector<Packing::Spot> Packing::SpotsFor(const Piece &piece) const
{
    std::vector<Spot> spots;
    for (int i = 0; i < side * side; ++i)
    {
        const Int2 anchor(i % side, i / side);
        // Zero from Covered means that the piece overhangs, and must be ruled out first, as it
        // would pass the subset test. The spot where the piece lies now goes to the front, so that
        // it is tried before any move.
        if (const Cells cells = Covered(piece.shape, anchor); cells && (cells & _open) == cells)
            spots.insert(anchor == piece.anchor ? spots.begin() : spots.end(), {anchor, cells});
    }
    return spots;
}

std::optional<std::vector<Int2>> Packing::Arrange(const std::vector<Piece> &pieces) const
{
    Search search;
    std::size_t area = 0;
    for (const Piece &piece : pieces)
    {
        area += piece.shape.size();
        search.order.push_back(search.spots.size());
        search.spots.push_back(SpotsFor(piece));
    }
    search.anchors.resize(pieces.size());
    std::ranges::stable_sort(search.order, std::greater(),
                             [&](std::size_t i) { return pieces[i].shape.size(); });
    // Pieces of 4 and 3 cells cannot go on 6 open ones, which is known without a search. With no
    // pieces at all the result is an empty list, not nullopt.
    if (area > static_cast<std::size_t>(std::popcount(_open)) || !search.PlaceFrom(0, 0))
        return std::nullopt;
    return search.anchors;
}

std::optional<Int2> Packing::FindGap(const Piece &piece, const std::vector<Piece> &placed) const
{
    Cells taken = 0;
    // A piece that lies nowhere is anchored just off the board, at 8, 8, so that it covers
    // nothing.
    for (const Piece &other : placed)
        taken |= Covered(other.shape, other.anchor.value_or(Int2(side)));
    for (const Spot &spot : SpotsFor(piece))
        if (!(spot.cells & taken))
            return spot.anchor;
    return std::nullopt;
}
} // namespace gw::playtest
