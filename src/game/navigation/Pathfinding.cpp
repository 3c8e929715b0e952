#include "game/navigation/Pathfinding.h"

#include "game/navigation/GridManager.h"

#include <limits>
#include <queue>

namespace gw
{
namespace
{
// What a search knows about one cell.
struct Visit
{
    int steps = std::numeric_limits<int>::max();
    Int2 parent{0, 0};
};

class Visits
{
public:
    explicit Visits(const GridXZ<int> &grid)
        : _height(grid.Height), _visits(static_cast<std::size_t>(grid.Width * grid.Height))
    {}

    Visit &operator[](Int2 cell) { return _visits[static_cast<std::size_t>(cell.x * _height + cell.y)]; }

private:
    int _height;
    std::vector<Visit> _visits;
};

// A cell whose neighbours are still to be tried. Of equally promising ones the nearest to the end goes first,
// so that open water is crossed without looking left or right.
struct OpenCell
{
    int estimatedTotal, estimatedRest, x, z;

    auto operator<=>(const OpenCell &) const = default;
};

int Heuristic(Int2 a, Int2 b)
{
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

Int2 NearestCell(const GridXZ<int> &grid, Vec3 position)
{
    const Int2 cell = grid.GetXZ(position);
    return {std::clamp(cell.x, 0, grid.Width - 1), std::clamp(cell.y, 0, grid.Height - 1)};
}

std::vector<Vec3> ReconstructPath(const GridXZ<int> &grid, Visits &visits, Int2 end)
{
    std::vector<Vec3> path(static_cast<std::size_t>(visits[end].steps) + 1);
    Int2 cell = end;
    for (auto point = path.rbegin(); point != path.rend(); ++point)
    {
        *point = grid.GetCellCenter(cell.x, cell.y);
        cell = visits[cell].parent;
    }
    return path;
}
} // namespace

std::vector<Vec3> Pathfinding::FindPath(Vec3 startWorld, Vec3 endWorld) const
{
    const GridXZ<int> &grid = GridManager::Instance()->Grid();
    const Int2 start = NearestCell(grid, startWorld);
    const Int2 end = NearestCell(grid, endWorld);

    Visits visits(grid);
    std::priority_queue<OpenCell, std::vector<OpenCell>, std::greater<>> open;
    const auto reach = [&](Int2 cell, Visit visit) {
        visits[cell] = visit;
        const int rest = Heuristic(cell, end);
        open.push({visit.steps + rest, rest, cell.x, cell.y});
    };

    reach(start, {0, start});
    while (!open.empty())
    {
        const Int2 current(open.top().x, open.top().z);
        open.pop();
        if (current == end)
            return ReconstructPath(grid, visits, end);

        const int steps = visits[current].steps + 1;
        for (const Int2 step : {Int2(0, 1), Int2(0, -1), Int2(-1, 0), Int2(1, 0)})
        {
            const Int2 next = current + step;
            if ((next == end || grid.IsWalkable(next.x, next.y)) && steps < visits[next].steps)
                reach(next, {steps, current});
        }
    }
    return {};
}
} // namespace gw
