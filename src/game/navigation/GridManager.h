#pragma once

#include "engine/scene/Singleton.h"
#include "game/navigation/GridXZ.h"

#include <optional>

namespace gw
{
// Owns the navigation grid: the sea around the ship, on which boats, islands and the ship mark their cells.
class GridManager : public Singleton<GridManager>
{
public:
    int width = 20;
    int height = 20;
    float cellSize = 1;
    // Stands at the minimum corner of cell (0, 0).
    Ref<Node> GridOrigin;

    GridXZ<int> &Grid() { return _grid.value(); }

    // Marks the cells from `first` to `last` that lie in the grid, and adds them to `held`.
    void Occupy(Int2 first, Int2 last, std::vector<Int2> &held);
    // Frees the cells and empties the list.
    void Release(std::vector<Int2> &held);

private:
    void OnWake() override;

    std::optional<GridXZ<int>> _grid;
};
} // namespace gw
