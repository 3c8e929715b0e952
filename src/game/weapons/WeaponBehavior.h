#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/motion/Routine.h"
#include "game/weapons/IItemBehavior.h"

#include <memory>
#include <string_view>

namespace gw
{
class EnemyController;
class ItemProjectile;

// What turrets and flyers have in common. Their routines run on the run controller and can outlast the
// battle, so each holds on to its behaviour.
class WeaponBehavior : public IItemBehavior, public std::enable_shared_from_this<WeaponBehavior>
{
protected:
    struct Sound
    {
        std::string_view clip;
        float volume;

        void Play() const;
    };

    RoutineHandle Run(Routine routine);

    static bool IsAlive(Ref<EnemyController> enemy);
    static void Animate(ItemController &item, std::string_view state);
    static void PlayParticles(ItemController &item);
    static void StopParticles(ItemController &item);
    // A new projectile of the item's kind, not yet armed.
    static ItemProjectile &CreateProjectile(ItemController &item, Vec3 position, Quat rotation = noRotation);
    // Where the first muzzle is, or the item's visual when it has none.
    static Vec3 MainMuzzle(const ItemController &item);
};
} // namespace gw
