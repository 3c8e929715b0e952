/*
 * Clears an enemy away in one go on entry: its cells, its place in the world's list and its node.
 */
#include "game/enemies/states/DeadState.h"

#include "game/enemies/EnemyController.h"
#include "game/feedback/HapticsManager.h"
#include "game/feedback/SoundManager.h"
#include "game/run/WorldManager.h"

namespace gw
{
void DeadState::Enter()
{
    _enemy.ReleaseCells();
    if (const Template &effect = _enemy.config->deadParticle)
        effect.Instantiate(_enemy.GetNode().Position());
    WorldManager &world = *WorldManager::Instance();
    // It leaves the list before the kill is reported, so that OnEnemyKilled no longer finds it
    // there.
    std::erase(world.AllEnemiesAlive(), &_enemy);
    world.OnEnemyKilled();
    _enemy.GetNode().Destroy();
    SoundManager::Play("EnemyDeath", 0.2f, 0.1f);
    HapticsManager::PlayHaptic();
}
} // namespace gw
