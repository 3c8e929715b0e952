/*
 * Gives weapons their shared means of running routines, playing effects and making projectiles.
 * Run wraps a routine in one that also owns the behaviour, then hands it to the game manager.
 */
#include "game/weapons/WeaponBehavior.h"

#include "engine/motion/Animator.h"
#include "engine/render/ParticleEmitter.h"
#include "game/config/ItemConfig.h"
#include "game/enemies/EnemyController.h"
#include "game/feedback/SoundManager.h"
#include "game/run/GameManager.h"
#include "game/weapons/ItemController.h"
#include "game/weapons/ItemProjectile.h"

namespace gw
{
namespace
{
// The pointer is taken by value, so it lives in the coroutine's own frame and keeps the behaviour
// from being destroyed while the inner routine still uses it.
Routine KeepingAlive([[maybe_unused]] std::shared_ptr<WeaponBehavior> behavior, Routine routine)
{
    co_await routine;
}
} // namespace

void WeaponBehavior::Sound::Play() const
{
    constexpr float pitchVariance = 0.1f;
    SoundManager::Play(clip, volume, pitchVariance);
}

// Needs a behaviour already owned by a shared_ptr: shared_from_this throws otherwise, so this
// cannot be called from a constructor.
RoutineHandle WeaponBehavior::Run(Routine routine)
{
    return GameManager::Instance()->Run(KeepingAlive(shared_from_this(), std::move(routine)));
}

bool WeaponBehavior::IsAlive(Ref<EnemyController> enemy)
{
    return enemy && !enemy->IsDead();
}

void WeaponBehavior::Animate(ItemController &item, std::string_view state)
{
    constexpr float crossFadeTime = 0.1f;
    if (!item.Animator)
        return;
    item.Animator->SetEnabled(true);
    item.Animator->CrossFade(state, crossFadeTime);
}

void WeaponBehavior::PlayParticles(ItemController &item)
{
    for (const Ref<ParticleEmitter> &emitter : item.battleParticles)
        emitter->Play();
}

void WeaponBehavior::StopParticles(ItemController &item)
{
    for (const Ref<ParticleEmitter> &emitter : item.battleParticles)
        emitter->Stop();
}

ItemProjectile &WeaponBehavior::CreateProjectile(ItemController &item, Vec3 position, Quat rotation)
{
    Node &node = item.Config().projectilePrefab.Instantiate(position, rotation);
    // A prefab may bring its own projectile component, with its own settings; a plain one is given
    // a component here, so the caller gets one either way.
    ItemProjectile *projectile = node.Get<ItemProjectile>();
    return projectile ? *projectile : node.Add<ItemProjectile>();
}

Vec3 WeaponBehavior::MainMuzzle(const ItemController &item)
{
    const auto &muzzles = item.BulletSpawnTransforms;
    return (muzzles.empty() ? item.ItemVisual : muzzles.front())->Position();
}
} // namespace gw
