#pragma once

#include <span>
#include <string_view>

// The enumerations of the configuration. Their numbers are stored in save documents: never renumber them.
namespace gw
{
enum class ItemType
{
    None,
    MachineGun,
    Cannon,
    BigCannon,
    FighterJet,
    Drone,
    Helicopter,
    Sniper,
    Laser
};

// The family of an item's behaviour. Only weapons and support items have one.
enum class ItemCategory
{
    Attack,
    Support,
    Income,
    Repair,
    Continuous
};

// What a support item adds: gold, hull points or shield.
enum class ItemSupportType
{
    None,
    CoinGen,
    HPRepair,
    ShieldAura
};

// The field of UnitStats that an upgrade changes. After None they follow the order of the fields.
enum class UnitStatType
{
    None,
    Damage,
    Cooldown,
    Level,
    Range,
    EffectDuration,
    EffectStrength,
    IncomePerKill,
    CriticalHitDamage,
    CritChance,
    IncreaseAmount,
    Power
};

enum class ShipType
{
    Type1 = 1,
    Type2,
    Type3
};

enum class RerollItemLevel
{
    Level1,
    Level2,
    Level3,
    Level4
};

// Which of an enemy kind's three levels.
enum class StartLevel
{
    Level1,
    Level2,
    Level3
};

// The direction from the player's ship in which enemies appear.
enum class EnemySpawnPosition
{
    Left,
    Right,
    Up,
    Down,
    UpLeft,
    UpRight,
    DownLeft,
    DownRight
};

enum class ObstacleSpawnPosition
{
    Left,
    Right
};

// What a skill that names no item stat does for the ships.
enum class SkillTreeCategory
{
    none,
    ShipsHP,
    ShieldCapacity,
    MissileDamage
};

enum class CellContentType
{
    Locked, // not bought yet
    Empty,
    Full,
    Invisible // no part of this ship's bag
};

// The names of an enumeration's members, by number. A number without a member has an empty name.
template <class Enum>
std::span<const std::string_view> MemberNames();

// The member's name as data files and log lines write it.
template <class Enum>
std::string_view NameOf(Enum value)
{
    const auto names = MemberNames<Enum>();
    const auto number = static_cast<std::size_t>(value);
    return number < names.size() ? names[number] : std::string_view();
}
} // namespace gw
