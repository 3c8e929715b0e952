/*
 * Checks a drop or tap against the running tutorial phase; each test passes at once when its phase
 * flag is off.
 */
#include "game/bag/TutorialCells.h"

#include "game/bag/BSGridCell.h"
#include "game/tutorial/FTUEManager.h"

namespace gw
{
namespace
{
using CellPair = std::array<Int2, 2>;

bool AreExactly(const TutorialCells::CellList &cells, const CellPair &wanted)
{
    // Order is free but the count is not: (1, 4), (1, 3) matches the cannon pair, and a third cell
    // fails.
    return std::ranges::is_permutation(cells, wanted, {}, &BSGridCell::Index);
}
} // namespace

bool TutorialCells::AllowCannonStep(const CellList &cells)
{
    return !FTUEManager::Phase1 || AreExactly(cells, cannonCells);
}

bool TutorialCells::AllowMachineGunStep(const CellList &cells)
{
    return !FTUEManager::Phase2 || AreExactly(cells, machineGunCells);
}

bool TutorialCells::AllowMergeStep(const CellList &cells)
{
    return !FTUEManager::Phase5 || AreExactly(cells, cannonCells);
}

bool TutorialCells::AllowEveryStep(const CellList &cells)
{
    // Idle steps return true, so only a running one can refuse.
    return AllowCannonStep(cells) && AllowMachineGunStep(cells) && AllowMergeStep(cells);
}

bool TutorialCells::AllowTap(const BSGridCell &cell)
{
    return !FTUEManager::Phase9 || cell.Index() == cellToUnlock;
}
} // namespace gw
