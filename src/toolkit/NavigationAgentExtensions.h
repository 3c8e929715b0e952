#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace gw
{
// What a path finder has to tell about one traveller's way.
struct NavigationAgent
{
    enum class PathStatus
    {
        Complete,
        Partial,
        Invalid
    };

    bool isPathPending = false;
    PathStatus pathStatus = PathStatus::Complete;
    std::vector<Vec3> corners;
};

namespace NavigationAgentExtensions
{
// The largest float while there is no path to measure.
float GetPathRemainingDistance(const NavigationAgent &agent);
} // namespace NavigationAgentExtensions
} // namespace gw
