#include "game/navigation/Pathfinding.h"

#include "game/navigation/GridManager.h"

#include <array>
#include <limits>
#include <queue>

namespace gw
{
namespace
{
// What a search knows about one cell.
struct PathNode
{
    int gCost = std::numeric_limits<int>::max(); // steps from the start
    Int2 parent{0, 0};
};

class PathNodes
{
public:
    explicit PathNodes(const GridXZ<int> &grid)
        : _height(grid.Height), _nodes(static_cast<std::size_t>(grid.Width * grid.Height))
    {}

    PathNode &operator[](Int2 cell) { return _nodes[static_cast<std::size_t>(cell.x * _height + cell.y)]; }

private:
    int _height;
    std::vector<PathNode> _nodes;
};

// A cell whose neighbours are still to be tried. Of equally promising ones the nearest to the end goes first,
// so that open water is crossed without looking left or right.
struct OpenCell
{
    int FCost; // the steps so far and the estimate together
    int hCost; // the estimate of the steps to come
    int x, z;

    auto operator<=>(const OpenCell &) const = default;
};

int Heuristic(Int2 a, Int2 b)
{
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

std::array<Int2, 4> GetNeighbors(Int2 cell)
{
    return {cell + Int2(0, 1), cell + Int2(0, -1), cell + Int2(-1, 0), cell + Int2(1, 0)};
}

Int2 NearestCell(const GridXZ<int> &grid, Vec3 position)
{
    const Int2 cell = grid.GetXZ(position);
    return {std::clamp(cell.x, 0, grid.Width - 1), std::clamp(cell.y, 0, grid.Height - 1)};
}

std::vector<Vec3> ReconstructPath(const GridXZ<int> &grid, PathNodes &nodes, Int2 end)
{
    std::vector<Vec3> path(static_cast<std::size_t>(nodes[end].gCost) + 1);
    Int2 cell = end;
    for (auto point = path.rbegin(); point != path.rend(); ++point)
    {
        *point = grid.GetCellCenter(cell.x, cell.y);
        cell = nodes[cell].parent;
    }
    return path;
}
} // namespace

std::vector<Vec3> Pathfinding::FindPath(Vec3 startWorld, Vec3 endWorld) const
{
    const GridXZ<int> &grid = GridManager::Instance()->Grid();
    const Int2 start = NearestCell(grid, startWorld);
    const Int2 end = NearestCell(grid, endWorld);

    PathNodes nodes(grid);
    std::priority_queue<OpenCell, std::vector<OpenCell>, std::greater<>> open;
    const auto reach = [&](Int2 cell, PathNode node) {
        nodes[cell] = node;
        const int hCost = Heuristic(cell, end);
        open.push({node.gCost + hCost, hCost, cell.x, cell.y});
    };

    reach(start, {0, start});
    while (!open.empty())
    {
        const Int2 current(open.top().x, open.top().z);
        open.pop();
        if (current == end)
            return ReconstructPath(grid, nodes, end);

        const int steps = nodes[current].gCost + 1;
        for (const Int2 next : GetNeighbors(current))
            if ((next == end || grid.IsWalkable(next.x, next.y)) && steps < nodes[next].gCost)
                reach(next, {steps, current});
    }
    return {};
}
} // namespace gw
