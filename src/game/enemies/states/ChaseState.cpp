#include "game/enemies/states/ChaseState.h"

#include "engine/scene/Node.h"
#include "game/enemies/EnemyController.h"
#include "game/navigation/BerthRoute.h"
#include "game/navigation/BoatHelm.h"

namespace gw
{
ChaseState::ChaseState(EnemyController &enemy) : _enemy(enemy), _route(std::make_unique<BerthRoute>(enemy)) {}

ChaseState::~ChaseState() = default;

void ChaseState::Enter()
{
    _route->Restart();
    _enemy.Helm().ClearMotionTarget();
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
    _enemy.Helm().ClearMotionTarget();
}

void ChaseState::Fly()
{
    if (const auto heading = _enemy.HeadingTo(_enemy.playerShip->Position()))
    {
        _enemy.TurnToward(*heading, _enemy.TurnSpeed());
        _enemy.FlyForward();
    }
}
} // namespace gw
