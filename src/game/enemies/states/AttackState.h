#pragma once

#include "game/enemies/EnemyStateMachine.h"

namespace gw
{
class AttackStrategySO;
class EnemyController;

// The ship is within range, and the enemy's strategy has the helm.
class AttackState final : public IEnemyState
{
public:
    AttackState(EnemyController &enemy, AttackStrategySO &strategy) : _enemy(enemy), _strategy(strategy) {}

    void Enter() override;
    void Execute() override;
    void Exit() override;

private:
    EnemyController &_enemy;
    AttackStrategySO &_strategy;
};
} // namespace gw
