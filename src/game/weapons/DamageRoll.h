#pragma once

namespace gw
{
class EnemyController;
struct UnitStats;

// The damage of one hit, after its own draw for a critical one.
struct DamageRoll
{
    float damage;
    bool isCritical;

    static DamageRoll Of(const UnitStats &stats);
    // From a base other than the item's damage.
    static DamageRoll Of(const UnitStats &stats, float baseDamage);

    // Enemies take whole points; the fraction is lost.
    void DealTo(EnemyController &enemy) const;
};
} // namespace gw
