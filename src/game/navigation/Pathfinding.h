#pragma once

#include "engine/scene/Singleton.h"

#include <vector>

namespace gw
{
// Finds the shortest route over the free cells of the navigation grid, by A* and without diagonal steps.
class Pathfinding : public Singleton<Pathfinding>
{
public:
    // The centres of the route's cells, from the start's to the end's; empty when there is no route. A
    // position off the grid counts as the nearest cell, and the two ends may be occupied.
    std::vector<Vec3> FindPath(Vec3 startWorld, Vec3 endWorld) const;

private:
    void OnWake() override { TakeOverInstance(); }
};
} // namespace gw
