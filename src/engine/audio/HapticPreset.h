#pragma once

namespace gw
{

// The kinds of pulse a device can give the player's hand, from the faintest to the strongest.
enum class HapticPreset
{
    LightImpact,
    MediumImpact,
    HeavyImpact,
};

} // namespace gw
