/*
 * Creates the navigation grid on waking, if this object claims the instance, and marks or frees
 * cells for holders that keep their own lists.
 */
#include "game/navigation/GridManager.h"

namespace gw
{
void GridManager::OnWake()
{
    if (ClaimInstance())
        _grid.emplace(width, height, cellSize, GridOrigin->Position(),
                      [](GridXZ<int> &, int, int) { return 0; });
}

void GridManager::Occupy(CellArea area, std::vector<Int2> &held)
{
    GridXZ<int> &grid = Grid();
    // Clamped to the grid: from -2 to 3 marks columns 0 to 3.
    for (int x = std::max(area.first.x, 0); x <= std::min(area.last.x, grid.Width - 1); ++x)
        for (int z = std::max(area.first.y, 0); z <= std::min(area.last.y, grid.Height - 1); ++z)
        {
            grid.SetOccupied(x, z, true);
            held.emplace_back(x, z);
        }
}

void GridManager::Release(std::vector<Int2> &held)
{
    for (const Int2 cell : held)
        Grid().SetOccupied(cell.x, cell.y, false);
    // A second release then frees nothing.
    held.clear();
}
} // namespace gw
