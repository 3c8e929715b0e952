#include "game/config/StatLimits.h"

#include "game/config/StatFields.h"

namespace gw
{
UnitStats WithinStatLimits(UnitStats stats)
{
    constexpr float criticalFactorLimit = 1000;
    constexpr float supportAmountLimit = 1000;
    Fields(stats, []<class T>(std::string_view, T &value) { value = std::clamp<T>(value, 0, statLimit); });
    stats.CriticalHitDamage = std::min(stats.CriticalHitDamage, criticalFactorLimit);
    stats.Increaseamount = std::min(stats.Increaseamount, supportAmountLimit);
    return stats;
}

bool IsWithinStatLimits(const UnitStats &stats)
{
    return WithinStatLimits(stats) == stats;
}

bool IsWithinStatLimits(const ShipStats &stats)
{
    const MissileAttackStats &missile = stats.missileAttackStats;
    const auto [lowest, highest] = std::minmax(
        {stats.MaxHP, stats.ShieldAmount, stats.ShieldCapacity, missile.aoeDamage, missile.aoeRadius});
    return stats.MaxHP > 0 && lowest >= 0 && highest <= statLimit &&
           WithinStatLimits(missile.aoeCooldown) == missile.aoeCooldown;
}
} // namespace gw
