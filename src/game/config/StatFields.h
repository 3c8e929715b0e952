#pragma once

#include "game/config/Stats.h"

// The fields of the stat records by name, in their declared order. Each table calls `field(name, member)` and
// serves the data files, the save documents and the upgrades alike.
namespace gw
{
void Fields(UnitStats &stats, auto &&field)
{
    field("Damage", stats.Damage);
    field("Cooldown", stats.Cooldown);
    field("Level", stats.Level);
    field("Range", stats.Range);
    field("EffectDuration", stats.EffectDuration);
    field("EffectStrength", stats.EffectStrength);
    field("IncomePerKill", stats.IncomePerKill);
    field("CriticalHitDamage", stats.CriticalHitDamage);
    field("CritChance", stats.CritChance);
    field("Increaseamount", stats.Increaseamount);
    field("Power", stats.Power);
}

void Fields(MissileAttackStats &stats, auto &&field)
{
    field("aoeDamage", stats.aoeDamage);
    field("aoeRadius", stats.aoeRadius);
    field("aoeCooldown", stats.aoeCooldown);
}

void Fields(ShipStats &stats, auto &&field)
{
    field("shipType", stats.shipType);
    field("Icon", stats.Icon);
    field("MaxHP", stats.MaxHP);
    field("ShieldAmount", stats.ShieldAmount);
    field("ShieldCapacity", stats.ShieldCapacity);
    field("missileAttackStats", stats.missileAttackStats);
}
} // namespace gw
