#pragma once

#include "engine/assets/Sprite.h"
#include "game/config/Enums.h"

namespace gw
{
// Items merge through this many levels, counted from 0.
inline constexpr int itemLevelCount = 4;

// What one kind of item can do at one level.
struct UnitStats
{
    float Damage = 0;
    float Cooldown = 0; // seconds
    int Level = 0;
    float Range = 0;
    float EffectDuration = 0;
    float EffectStrength = 0;
    int IncomePerKill = 0;
    float CriticalHitDamage = 0; // a factor
    float CritChance = 0;        // percent
    float Increaseamount = 0;    // what a support item adds each cycle
    int Power = 0;

    bool operator==(const UnitStats &) const = default;
};

struct MissileAttackStats
{
    int aoeDamage = 0;
    int aoeRadius = 0;
    float aoeCooldown = 0;
};

struct ShipStats
{
    ShipType shipType{};
    Sprite Icon;
    int MaxHP = 0;
    int ShieldAmount = 0;   // at the start of a run
    int ShieldCapacity = 0; // what each port refills it to
    MissileAttackStats missileAttackStats;
};

struct GameStats
{
    float BonusCoinsFromWaves = 0;
    int FreeUnitsAtWaveStart = 0;
};
} // namespace gw
