#pragma once

#include "game/config/Stats.h"
#include "game/config/ValueRange.h"

#include <algorithm>
#include <string_view>

// Every stat lies between zero and a limit far beyond any balanced game. Within them no hit or sum overflows
// an integer, and no support item schedules icons without end. The data is refused outside them; the save and
// the upgrades are held to them.
namespace gw
{
inline constexpr int statLimit = 1'000'000;

// The range of the stat of this name, in any of the stat records.
ValueRange StatRange(std::string_view name);

// The value of a stat that is nearest to this one.
inline float WithinStatLimits(float value)
{
    return std::clamp(value, 0.0f, static_cast<float>(statLimit));
}

UnitStats WithinStatLimits(UnitStats stats);
bool IsWithinStatLimits(const UnitStats &stats);
bool IsWithinStatLimits(const ShipStats &stats);
} // namespace gw
