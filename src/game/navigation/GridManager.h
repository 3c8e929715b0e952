#pragma once

#include "engine/scene/Singleton.h"
#include "game/navigation/GridXZ.h"

#include <optional>

namespace gw
{
// A rectangle of cells from its lowest corner to its highest, both included. It may reach beyond the grid.
struct CellArea
{
    Int2 first;
    Int2 last;

    bool Overlaps(const CellArea &other) const
    {
        return first.x <= other.last.x && other.first.x <= last.x && first.y <= other.last.y &&
               other.first.y <= last.y;
    }
};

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

    // Marks the cells of the area that lie in the grid, and adds them to `held`.
    void Occupy(CellArea area, std::vector<Int2> &held);
    // Frees the cells and empties the list.
    void Release(std::vector<Int2> &held);

private:
    void OnWake() override;

    std::optional<GridXZ<int>> _grid;
};
} // namespace gw
