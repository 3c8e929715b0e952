#pragma once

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

private:
    void Fly();

    EnemyController &_enemy;
    std::unique_ptr<BerthRoute> _route;
};
} // namespace gw
