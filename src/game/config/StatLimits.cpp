#include "game/config/StatLimits.h"

#include "game/config/StatFields.h"

#include <type_traits>

namespace gw
{
namespace
{
// Whether every number of a stat record lies within its stat's range.
template <class Stats>
bool HoldsWithinRanges(Stats stats)
{
    bool within = true;
    Fields(stats, [&]<class T>(std::string_view name, T &value) {
        if constexpr (std::is_arithmetic_v<T>)
            within = within && StatRange(name).Hold(value);
        else if constexpr (std::is_same_v<T, MissileAttackStats>)
            within = within && HoldsWithinRanges(value);
    });
    return within;
}
} // namespace

ValueRange StatRange(std::string_view name)
{
    // A critical hit multiplies a hit, and a support item adds this much each cycle in icons.
    constexpr double factorLimit = 1000;
    if (name == "CriticalHitDamage" || name == "Increaseamount")
        return {0, factorLimit};
    // A ship needs a hull point to sail.
    if (name == "MaxHP")
        return {1, statLimit};
    return {0, statLimit};
}

UnitStats WithinStatLimits(UnitStats stats)
{
    Fields(stats, []<class T>(std::string_view name, T &value) {
        const ValueRange range = StatRange(name);
        value = std::clamp(value, static_cast<T>(range.least), static_cast<T>(range.most));
    });
    return stats;
}

bool IsWithinStatLimits(const UnitStats &stats)
{
    return HoldsWithinRanges(stats);
}

bool IsWithinStatLimits(const ShipStats &stats)
{
    return HoldsWithinRanges(stats);
}
} // namespace gw
