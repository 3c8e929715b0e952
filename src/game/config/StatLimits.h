#pragma once

#include "game/config/Stats.h"

#include <algorithm>

// Every stat lies between zero and a limit far beyond any balanced game. Within them no hit or sum overflows
// an integer, and no support item schedules icons without end.
namespace gw
{
inline constexpr int statLimit = 1'000'000;

// The value of a stat that is nearest to this one.
inline float WithinStatLimits(float value)
{
    return std::clamp(value, 0.0f, static_cast<float>(statLimit));
}

UnitStats WithinStatLimits(UnitStats stats);
bool IsWithinStatLimits(const UnitStats &stats);
// A ship also needs at least one hull point.
bool IsWithinStatLimits(const ShipStats &stats);
} // namespace gw
