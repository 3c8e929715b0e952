#pragma once

#include "game/weapons/TurretBehavior.h"

#include <span>

namespace gw
{
// A turret that charges up and throws an electric arc at the enemy it is tracking. The arc jumps on from
// enemy to enemy, weaker each time.
class LaserGunBehavior final : public TurretBehavior
{
public:
    LaserGunBehavior() : TurretBehavior({.turnsAtPointBlank = true}) {}

    void Execute(ItemController &item) override;

private:
    Routine FireChainCR(Ref<ItemController> item, Ref<EnemyController> firstTarget);
    static void SpawnArcEffect(const ItemController &item, Vec3 from, Vec3 to, bool isFinal);
    static Ref<EnemyController> FindNextBounceTarget(Vec3 from, float radius,
                                                     std::span<const Ref<EnemyController>> exclude);
};
} // namespace gw
