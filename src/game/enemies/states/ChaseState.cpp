/*
 * Brings an enemy into attack range, then hands over to the attack state. For a boat the planning
 * and steering are BerthRoute's, and the route methods here pass straight on to it; an aircraft is
 * flown by Fly. Enter and Exit both clear the motion target, so that a boat does not go on with an
 * order from another state.
 */
#include "game/enemies/states/ChaseState.h"

#include "engine/scene/Node.h"
#include "game/enemies/EnemyController.h"
#include "game/navigation/BerthRoute.h"

namespace gw
{
ChaseState::ChaseState(EnemyController &enemy) : _enemy(enemy), _route(std::make_unique<BerthRoute>(enemy)) {}

// BerthRoute is only declared in the header, and unique_ptr needs the full type to delete it.
ChaseState::~ChaseState() = default;

void ChaseState::Enter()
{
    _route->Restart();
    _enemy.ClearMotionTarget();
    if (_enemy.config->isFlying)
        return;
    _route->UpdatePathToPlayer();
    _enemy.SwitchTrailShader(true);
}

void ChaseState::Execute()
{
    if (_enemy.DistanceToPlayer() <= _enemy.AttackRange())
        _enemy.StateMachine().ChangeState(_enemy.Attack());
    else if (_enemy.config->isFlying)
        Fly();
    else
        _route->Steer();
}

void ChaseState::Exit()
{
    _route->Clear();
    _enemy.ClearMotionTarget();
}

void ChaseState::UpdatePathToPlayer()
{
    _route->UpdatePathToPlayer();
}

bool ChaseState::TryRepath()
{
    return _route->TryRepath();
}

bool ChaseState::IsCellWalkableForMe(int x, int z) const
{
    return _route->IsCellWalkableForMe(x, z);
}

bool ChaseState::IsCellTemporarilyBlockedByEnemy(Vec3 nodeCenter) const
{
    return _route->IsCellTemporarilyBlockedByEnemy(nodeCenter);
}

float ChaseState::Project01OnSegmentXZ(Vec3 p, Vec3 a, Vec3 b, float &lateral)
{
    return BerthRoute::Project01OnSegmentXZ(p, a, b, lateral);
}

float ChaseState::LateralDistanceToCurrentSegment() const
{
    return _route->LateralDistanceToCurrentSegment();
}

void ChaseState::Fly()
{
    // No heading means that it is on top of the ship, and it then holds still for the frame.
    if (const auto heading = _enemy.HeadingTo(_enemy.playerShip->Position()))
    {
        _enemy.TurnToward(*heading, _enemy.TurnSpeed());
        _enemy.FlyForward();
    }
}
} // namespace gw
