#pragma once

#include "engine/core/Math.h"

#include <array>
#include <vector>

namespace gw
{
class BSGridCell;

// The cells that the tutorial's steps insist on. A step that is not running allows everything.
class TutorialCells
{
public:
    using CellList = std::vector<BSGridCell *>;

    static inline const std::array<Int2, 2> cannonCells{{{1, 3}, {1, 4}}};
    static inline const std::array<Int2, 2> machineGunCells{{{1, 2}, {2, 2}}};
    static inline const Int2 cellToUnlock{0, 1};

    static bool AllowCannonStep(const CellList &cells);
    static bool AllowMachineGunStep(const CellList &cells);
    static bool AllowMergeStep(const CellList &cells);
    static bool AllowEveryStep(const CellList &cells);
    static bool AllowTap(const BSGridCell &cell);
};
} // namespace gw
