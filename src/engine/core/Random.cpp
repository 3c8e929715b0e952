/*
 * Draws whole numbers, floats and points from one 64-bit state, so the order of calls decides each
 * result.
 */
#include "engine/core/Random.h"

namespace gw
{
// SplitMix64.
std::uint64_t Generator::Next()
{
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int Generator::Below(int count)
{
    // A count of zero or less gives 0 without moving the state on.
    return count > 0 ? static_cast<int>(Next() % static_cast<std::uint64_t>(count)) : 0;
}

float Generator::Between(float low, float high)
{
    constexpr std::uint64_t steps = (1 << 24) - 1;
    return Lerp(low, high, static_cast<float>(Next() & steps) / steps);
}

Vec2 Generator::InUnitCircle()
{
    // The root spreads points evenly over the area: a quarter fall within half the radius.
    const float radius = std::sqrt(Between(0, 1));
    const float angle = Between(0, 2 * pi);
    return Vec2(std::cos(angle), std::sin(angle)) * radius;
}
} // namespace gw
