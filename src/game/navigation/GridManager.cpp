#include "game/navigation/GridManager.h"

namespace gw
{
void GridManager::OnWake()
{
    if (ClaimInstance())
        _grid.emplace(width, height, cellSize, GridOrigin->Position(),
                      [](GridXZ<int> &, int, int) { return 0; });
}
} // namespace gw
