/*
 * Ties the members of the configuration's enumerations to the names that the data files use. A
 * name's place in its list is its member's number, so one list serves both ways: a number picks
 * its name, and a name found in the list gives back its number. The lists must therefore keep the
 * order of the enumerators in the header.
 */
#include "game/config/Enums.h"

namespace gw
{
namespace
{
using Names = std::initializer_list<std::string_view>;

template <class Enum>
const Names names = {};
template <>
const Names names<ItemType> = {"None",  "MachineGun", "Cannon", "BigCannon", "FighterJet",
                               "Drone", "Helicopter", "Sniper", "Laser"};
template <>
const Names names<ItemCategory> = {"Attack", "Support", "Income", "Repair", "Continuous"};
template <>
const Names names<ItemSupportType> = {"None", "CoinGen", "HPRepair", "ShieldAura"};
template <>
const Names names<UnitStatType> = {
    "None",           "Damage",        "Cooldown",          "Level",      "Range",          "EffectDuration",
    "EffectStrength", "IncomePerKill", "CriticalHitDamage", "CritChance", "IncreaseAmount", "Power"};
// The numbers start at 1, so a place is kept for 0; without it "Type1" would be read as 0, which
// is no member.
template <>
const Names names<ShipType> = {"", "Type1", "Type2", "Type3"};
template <>
const Names names<RerollItemLevel> = {"Level1", "Level2", "Level3", "Level4"};
template <>
const Names names<StartLevel> = {"Level1", "Level2", "Level3"};
template <>
const Names names<EnemySpawnPosition> = {"Left",   "Right",   "Up",       "Down",
                                         "UpLeft", "UpRight", "DownLeft", "DownRight"};
template <>
const Names names<ObstacleSpawnPosition> = {"Left", "Right"};
template <>
const Names names<SkillTreeCategory> = {"none", "ShipsHP", "ShieldCapacity", "MissileDamage"};
} // namespace

template <class Enum>
std::span<const std::string_view> MemberNames()
{
    return names<Enum>;
}

// The template's body is seen only in this source file, so an enumeration needs a line here,
// besides its list, before other files can link to it.
template std::span<const std::string_view> MemberNames<ItemType>();
template std::span<const std::string_view> MemberNames<ItemCategory>();
template std::span<const std::string_view> MemberNames<ItemSupportType>();
template std::span<const std::string_view> MemberNames<UnitStatType>();
template std::span<const std::string_view> MemberNames<ShipType>();
template std::span<const std::string_view> MemberNames<RerollItemLevel>();
template std::span<const std::string_view> MemberNames<StartLevel>();
template std::span<const std::string_view> MemberNames<EnemySpawnPosition>();
template std::span<const std::string_view> MemberNames<ObstacleSpawnPosition>();
template std::span<const std::string_view> MemberNames<SkillTreeCategory>();
} // namespace gw
