/*
 * Copying the state copies only pointers to its records, so Clone then swaps in a fresh record for
 * each.
 */
#include "game/bag/BSStates.h"

namespace gw
{
BSGridState BSGridState::Clone() const
{
    BSGridState copy = *this;
    for (auto &item : copy.ItemStates)
        item = item->Clone();
    for (auto &cell : copy.CellStates)
        cell = cell->Clone();
    return copy;
}
} // namespace gw
