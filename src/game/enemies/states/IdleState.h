#pragma once

#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyStateMachine.h"

namespace gw
{
// The enemy waits until it notices the ship.
class IdleState final : public IEnemyState
{
public:
    explicit IdleState(EnemyController &enemy) : _enemy(enemy) {}

    void Execute() override
    {
        if (_enemy.DistanceToPlayer() <= _enemy.DetectionRange())
            _enemy.StateMachine().ChangeState(_enemy.Chase());
    }

private:
    EnemyController &_enemy;
};
} // namespace gw
