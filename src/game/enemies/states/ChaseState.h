#pragma once

#include "engine/core/Math.h"
#include "game/enemies/EnemyStateMachine.h"

#include <memory>

namespace gw
{
class BerthRoute;
class EnemyController;

// The enemy closes in. An aircraft flies straight at the ship. A boat follows a route to a free cell beside
// it, and plans anew when its way is blocked or it has been pushed off course.
class ChaseState final : public IEnemyState
{
public:
    explicit ChaseState(EnemyController &enemy);
    ~ChaseState() override;

    void Enter() override;
    void Execute() override;
    void Exit() override;

    // The boat's route, as the chase plans and follows it.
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

    EnemyController &_enemy;
    std::unique_ptr<BerthRoute> _route;
};
} // namespace gw
