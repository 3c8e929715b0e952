/*
 * Lets an enemy's strategy act while the ship stays near enough, and goes back to the chase when
 * it does not. The idle sway is started in Enter and stopped in Exit.
 */
#include "game/enemies/states/AttackState.h"

#include "game/enemies/EnemyController.h"
#include "game/enemies/strategies/AttackStrategySO.h"
#include "game/navigation/BoatHelm.h"
#include "game/navigation/GridManager.h"

namespace gw
{
void AttackState::Enter()
{
    if (!_enemy.config->isFlying)
        _enemy.SwitchTrailShader(false);
    // Primed once per enemy, so that coming back from a chase does not impose the first wait
    // again.
    if (_enemy.config->preCooldown && !_enemy.FirstCooldownPrimed())
    {
        _enemy.StartCooldown();
        _enemy.MarkFirstCooldownPrimed();
    }
    _enemy.StartAttackIdleVibes();
    _strategy.Enter(_enemy);
}

void AttackState::Execute()
{
    // Leaving takes a little more distance than entering, so that an enemy at the limit does not dither.
    constexpr float slackCells = 0.75f;
    constexpr float aimToleranceDegrees = 7.5f;
    // With a range of 10 and cells of 2, it leaves beyond 11.5. A boat that its strategy does not
    // steer must face its aim before the strategy runs.
    if (_enemy.DistanceToPlayer() >
        _enemy.AttackRange() + slackCells * GridManager::Instance()->Grid().CellSize())
        _enemy.StateMachine().ChangeState(_enemy.Chase());
    else if (_enemy.config->isFlying || _strategy.SteersItsBoat() ||
             _enemy.Helm().HeaveToFacing(_enemy.GetPlayerAimPoint(), aimToleranceDegrees))
        _strategy.Execute(_enemy);
}

void AttackState::Exit()
{
    _enemy.StopAttackIdleVibes();
    _strategy.Exit(_enemy);
}
} // namespace gw
