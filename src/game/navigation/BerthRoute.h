#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace gw
{
class EnemyController;

// A boat's way to a free cell beside the ship. It is planned over the navigation grid and followed node by
// node, and planned anew when the way is blocked or the boat has been pushed off it. A boat that stays jammed
// far from the ship breaks away toward it for a moment before it plans again.
class BerthRoute
{
public:
    explicit BerthRoute(EnemyController &boat) : _boat(boat) {}

    // Forgets the timers of the last chase, and reads how hard the boat may gather way on this one.
    void Restart();
    void Clear();
    // One frame of steering along the route, or straight on while it has none.
    void Steer();

    void UpdatePathToPlayer();
    // False when the last new plan is too recent.
    bool TryRepath();
    bool IsCellWalkableForMe(int x, int z) const;
    bool IsCellTemporarilyBlockedByEnemy(Vec3 nodeCenter) const;
    // How far along from a to b the point p lies, 0..1, and how far beside.
    static float Project01OnSegmentXZ(Vec3 p, Vec3 a, Vec3 b, float &lateral);
    float LateralDistanceToCurrentSegment() const;

private:
    void FollowPath();
    void WatchForBlocking(Vec3 node);
    void SteerToward(Vec3 node);
    void PassNodeIfReached(Vec3 node);
    void WatchForStraying();
    void WatchForJam();
    void BreakAway();
    void RepathAfter(float &timer, float seconds);
    float ProjectOnCurrentSegment(float &lateral) const;

    EnemyController &_boat;
    std::vector<Vec3> _currentPath;
    std::size_t _pathIndex = 0;
    float _offRouteTimer = 0;
    float _blockedTimer = 0;
    float _jamTimer = 0;
    float _breakawayLeft = 0;
    float _maxAccel = 20;
    double _lastRepathTime = 0;
};
} // namespace gw
