#include "game/navigation/GridManager.h"

namespace gw
{
void GridManager::OnWake()
{
    if (ClaimInstance())
        _grid.emplace(width, height, cellSize, GridOrigin->Position(),
                      [](GridXZ<int> &, int, int) { return 0; });
}

void GridManager::Occupy(Int2 first, Int2 last, std::vector<Int2> &held)
{
    GridXZ<int> &grid = Grid();
    for (int x = std::max(first.x, 0); x <= std::min(last.x, grid.Width - 1); ++x)
        for (int z = std::max(first.y, 0); z <= std::min(last.y, grid.Height - 1); ++z)
        {
            grid.SetOccupied(x, z, true);
            held.emplace_back(x, z);
        }
}

void GridManager::Release(std::vector<Int2> &held)
{
    for (const Int2 cell : held)
        Grid().SetOccupied(cell.x, cell.y, false);
    held.clear();
}
} // namespace gw
