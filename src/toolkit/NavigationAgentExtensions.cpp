/*
 * Adds up the straight legs between a path's corners, from the first to the last.
 */
#include "toolkit/NavigationAgentExtensions.h"

#include <limits>

namespace gw::NavigationAgentExtensions
{
float GetPathRemainingDistance(const NavigationAgent &agent)
{
    if (agent.isPathPending || agent.pathStatus == NavigationAgent::PathStatus::Invalid ||
        agent.corners.empty())
        return std::numeric_limits<float>::max();

    float distance = 0;
    // Starts at the second corner, so a single corner measures 0. Partial paths are measured too.
    for (std::size_t i = 1; i < agent.corners.size(); ++i)
        distance += Distance(agent.corners[i - 1], agent.corners[i]);
    return distance;
}
} // namespace gw::NavigationAgentExtensions
