/*
 * Draws once per hit for a critical and keeps the unrounded damage until DealTo.
 */
#include "game/weapons/DamageRoll.h"

#include "engine/core/Random.h"
#include "game/config/Stats.h"
#include "game/enemies/EnemyController.h"

namespace gw
{
DamageRoll DamageRoll::Of(const UnitStats &stats)
{
    return Of(stats, stats.Damage);
}

DamageRoll DamageRoll::Of(const UnitStats &stats, float baseDamage)
{
    // The chance is in percent. A base of 7 with a critical multiplier of 1.5 makes 10.5, dealt as
    // 10.
    const bool critical = Random::Between(0, 100) < stats.CritChance;
    return {critical ? baseDamage * stats.CriticalHitDamage : baseDamage, critical};
}

void DamageRoll::DealTo(EnemyController &enemy) const
{
    enemy.TakeDamage(static_cast<int>(std::floor(damage)), isCritical);
}
} // namespace gw
