/*
 * Reads the stored switch at each pulse and keeps no copy, so a change made through Settings
 * counts from the next call.
 */
#include "game/feedback/HapticsManager.h"

#include "engine/audio/Audio.h"
#include "game/feedback/Settings.h"

namespace gw
{
void HapticsManager::PlayHaptic(HapticPreset preset)
{
    if (HapticsEnabled())
        Audio::PlayHaptic(preset);
}

bool HapticsManager::HapticsEnabled()
{
    return Settings::HapticsEnabled();
}

void HapticsManager::SetHapticsEnabled(bool enabled)
{
    Settings::SetHapticsEnabled(enabled);
}
} // namespace gw
