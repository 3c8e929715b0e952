#pragma once

#include "game/enemies/EnemyStateMachine.h"

namespace gw
{
class EnemyController;

// The end of an enemy: it blows up, counts toward the wave and is gone.
class DeadState final : public IEnemyState
{
public:
    explicit DeadState(EnemyController &enemy) : _enemy(enemy) {}

    void Enter() override;

private:
    EnemyController &_enemy;
};
} // namespace gw
