#pragma once

#include "engine/audio/HapticPreset.h"

namespace gw
{

// Gives the player a haptic pulse, unless haptics are switched off.
class HapticsManager
{
public:
    static void PlayHaptic(HapticPreset preset = HapticPreset::LightImpact);

    static bool HapticsEnabled();
    static void SetHapticsEnabled(bool enabled);
};

} // namespace gw
