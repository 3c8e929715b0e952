#pragma once

#include "game/weapons/TurretBehavior.h"

namespace gw
{
// A turret that fires projectiles. For each attack it stops tracking, swings onto the item's target, winds
// up and fires, and then tracks again. An attack may begin while the one before is still firing.
class GunBehavior : public TurretBehavior
{
public:
    void Execute(ItemController &item) override;

protected:
    // What sets one gun apart from the others.
    struct Model
    {
        Mount mount{};
        float aimTime = 0.2f;
        std::string_view animation;
        float windup;
        bool firesEveryMuzzle = false;
        bool playsParticles = false;
        float knockback;
        float burstRadius = 0;
        // For each projectile.
        Sound sound;
    };

    explicit GunBehavior(const Model &model) : TurretBehavior(model.mount), _model(model) {}

    virtual Routine FireAtTargetCR(Ref<ItemController> item, Ref<EnemyController> locked);
    virtual Routine SpawnBulletsCR(Ref<ItemController> item, Ref<EnemyController> locked);
    Routine Aim(Ref<ItemController> item, Ref<EnemyController> locked);
    Routine WindUp(Ref<ItemController> item);
    // Without a target the projectiles fly along `direction`.
    void FireVolley(ItemController &item, Ref<EnemyController> target, Vec3 direction) const;

private:
    void FireFrom(Vec3 muzzle, ItemController &item, Ref<EnemyController> target, Vec3 direction) const;

    Model _model;
};

// Three quick bursts from every barrel.
class MachineGunBehavior final : public GunBehavior
{
public:
    MachineGunBehavior();

private:
    Routine FireAtTargetCR(Ref<ItemController> item, Ref<EnemyController> target) override;
    Routine RotateAndShootCR(Ref<ItemController> item, Ref<EnemyController> target);
    Routine SpawnBulletsCR(Ref<ItemController> item, Ref<EnemyController> target) override;
};

// A ball from every barrel.
class CannonGunBehavior final : public GunBehavior
{
public:
    CannonGunBehavior();
};

// One shell that bursts.
class BigCannonGunBehavior final : public GunBehavior
{
public:
    BigCannonGunBehavior();
};

// One round, after a long aim.
class SniperGunBehavior final : public GunBehavior
{
public:
    SniperGunBehavior();
};
} // namespace gw
