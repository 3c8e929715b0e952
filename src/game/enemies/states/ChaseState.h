#pragma once

#include "engine/core/Math.h"
#include "game/enemies/EnemyStateMachine.h"

#include <vector>

namespace gw
{
class EnemyController;

// The enemy closes in. An aircraft flies straight at the ship. A boat follows a route to a free cell beside
// it, and plans anew when its way is blocked or it has been pushed off course.
class ChaseState final : public IEnemyState
{
public:
    explicit ChaseState(EnemyController &enemy) : _enemy(enemy) {}

    void Enter() override;
    void Execute() override;
    void Exit() override;

    void UpdatePathToPlayer();
    // False when the last new plan is too recent.
    bool TryRepath();
    bool IsCellWalkableForMe(int x, int z) const;
    bool IsCellTemporarilyBlockedByEnemy(Vec3 nodeCenter) const;
    // How far along from a to b the point p lies, 0..1, and how far beside.
    static float Project01OnSegmentXZ(Vec3 p, Vec3 a, Vec3 b, float &lateral);
    float LateralDistanceToCurrentSegment() const;

private:
    void Fly();
    void FollowPath();
    void WatchForBlocking(Vec3 node);
    void SteerToward(Vec3 node);
    void PassNodeIfReached(Vec3 node);
    void WatchForStraying();
    void WatchForJam();
    void BreakAway();
    void RepathAfter(float &timer, float seconds);
    float ProjectOnCurrentSegment(float &lateral) const;

    EnemyController &_enemy;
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
