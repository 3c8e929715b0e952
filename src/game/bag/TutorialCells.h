#pragma once

#include <vector>

namespace gw
{
class BSGridCell;

// The cells that the tutorial's steps insist on. A step that is not running allows everything.
class TutorialCells
{
public:
    using CellList = std::vector<BSGridCell *>;

    static bool AllowCannonStep(const CellList &cells);
    static bool AllowMachineGunStep(const CellList &cells);
    static bool AllowMergeStep(const CellList &cells);
    static bool AllowEveryStep(const CellList &cells);
    static bool AllowTap(const BSGridCell &cell);
};
} // namespace gw
