/*
 * Carries out a gun's attack as a chain of routines. Execute picks the target, stops tracking and
 * commits the attack; the routine then turns the turret, winds up and fires a volley, with one
 * projectile for each muzzle used, before tracking starts again. The machine gun replaces the
 * outer steps to fire three volleys in a fan. Item and target can vanish during a wait, which is
 * why the routines test their references again.
 */
#include "game/weapons/GunBehavior.h"

#include "engine/scene/Node.h"
#include "game/config/ItemConfig.h"
#include "game/enemies/EnemyController.h"
#include "game/weapons/DamageRoll.h"
#include "game/weapons/ItemController.h"
#include "game/weapons/ItemProjectile.h"

namespace gw
{
MachineGunBehavior::MachineGunBehavior()
    : GunBehavior({.mount = {.homingTime = 0.2f},
                   .aimTime = 0.3f,
                   .animation = "MachinegunAnimation",
                   .windup = 0.1f,
                   .firesEveryMuzzle = true,
                   .playsParticles = true,
                   .knockback = 3,
                   .sound = {"MG", 0.2f}})
{}

CannonGunBehavior::CannonGunBehavior()
    : GunBehavior({.mount = {.turnsWholeVisual = true},
                   .animation = "CannonAnimation",
                   .windup = 0.35f,
                   .firesEveryMuzzle = true,
                   .playsParticles = true,
                   .knockback = 5,
                   .sound = {"Cannon", 0.1f}})
{}

BigCannonGunBehavior::BigCannonGunBehavior()
    : GunBehavior({.mount = {.extraReach = 10, .turnsAtPointBlank = true},
                   .animation = "BigCannonAnimation",
                   .windup = 0.35f,
                   .knockback = 7,
                   .burstRadius = 3,
                   .sound = {"BigCannon", 0.5f}})
{}

SniperGunBehavior::SniperGunBehavior()
    : GunBehavior({.mount = {.turnsWholeVisual = true},
                   .animation = "SniperAnimation",
                   .windup = 0.5f,
                   .knockback = 7,
                   .sound = {"Sniper", 0.2f}})
{}

void GunBehavior::Execute(ItemController &item)
{
    // Falls back to the gun's last target when the item has none set. If the chosen target has
    // gone, the return leaves the attack uncommitted, and the controller keeps it pending.
    const Ref<EnemyController> target = item.Target().IsUnset() ? _currentTarget : item.Target();
    if (!target)
        return;
    _currentTarget = target;
    StopTracking();
    // The controller looks for the commitment as soon as Execute returns, well before the routine
    // fires.
    item.MarkAttackCommitted();
    Run(FireAtTargetCR(item, target));
}

Routine GunBehavior::FireAtTargetCR(Ref<ItemController> item, Ref<EnemyController> locked)
{
    co_await Aim(item, locked);
    co_await SpawnBulletsCR(item, locked);
    if (item)
        StartTracking(*item);
}

Routine GunBehavior::SpawnBulletsCR(Ref<ItemController> item, Ref<EnemyController> locked)
{
    co_await WindUp(item);
    // The direction is read after the wind-up, from where the gun then points. A target that has
    // died by now is dropped, and the shot has just the direction to follow.
    if (item)
        FireVolley(*item, IsAlive(locked) ? locked : nullptr, GetFireDirXZ(*item));
}

Routine GunBehavior::Aim(Ref<ItemController> item, Ref<EnemyController> locked)
{
    // Both references are used unchecked, so the caller must hold a live item and target.
    TurnToward(*item, *locked, _model.aimTime);
    co_await WaitSeconds(_model.aimTime);
}

Routine GunBehavior::WindUp(Ref<ItemController> item)
{
    // The item may have gone during the pause between two bursts.
    if (item)
        Animate(*item, _model.animation);
    co_await WaitSeconds(_model.windup);
}

void GunBehavior::FireVolley(ItemController &item, Ref<EnemyController> target, Vec3 direction) const
{
    // The battle can end while the gun is still aiming or winding up.
    if (!item.IsFighting())
        return;
    if (_model.playsParticles)
        PlayParticles(item);
    if (!_model.firesEveryMuzzle || item.BulletSpawnTransforms.empty())
        return FireFrom(MainMuzzle(item), item, target, direction);
    for (const Ref<Node> &muzzle : item.BulletSpawnTransforms)
        FireFrom(muzzle->Position(), item, target, direction);
}

void GunBehavior::FireFrom(Vec3 muzzle, ItemController &item, Ref<EnemyController> target,
                           Vec3 direction) const
{
    _model.sound.Play();
    ItemProjectile &projectile = CreateProjectile(item, muzzle);
    projectile.knockbackStrength = _model.knockback;
    // Each projectile rolls for itself, so the shots of one volley can differ in damage.
    const DamageRoll roll = DamageRoll::Of(item.Stats());
    const Template burst = _model.burstRadius > 0 ? item.AOEParticles : Template();
    projectile.Initialize(target, item.Config().projectileSprite, roll.damage, direction, burst,
                          _model.burstRadius, roll.isCritical);
}

Routine MachineGunBehavior::FireAtTargetCR(Ref<ItemController> item, Ref<EnemyController> target)
{
    co_await RotateAndShootCR(item, target);
    // With its target gone it rests until the next attack.
    if (item && target)
        StartTracking(*item);
}

Routine MachineGunBehavior::RotateAndShootCR(Ref<ItemController> item, Ref<EnemyController> target)
{
    // An enemy at point blank ends the attack without a shot, and the caller goes back to
    // tracking.
    if (IsAtPointBlank(*item, *target))
        co_return;
    co_await Aim(item, target);
    if (item && target)
        co_await SpawnBulletsCR(item, target);
}

Routine MachineGunBehavior::SpawnBulletsCR(Ref<ItemController> item, Ref<EnemyController> target)
{
    constexpr float pauseAfterBurst = 0.1f;
    constexpr std::array spreads{-5.0f, 0.0f, 5.0f};

    // Heading and target are chosen once for the whole fan: a heading of 90 gives bursts at 85, 90
    // and 95, spaced by 0.1 of pause and 0.1 of wind-up.
    const float heading = Heading(GetFireDirXZ(*item));
    const Ref<EnemyController> liveTarget = IsAlive(target) ? target : nullptr;
    for (const float spread : spreads)
    {
        co_await WindUp(item);
        if (!item)
            co_return;
        FireVolley(*item, liveTarget, FromHeading(heading + spread));
        co_await WaitSeconds(pauseAfterBurst);
    }
}
} // namespace gw
