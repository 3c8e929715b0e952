#pragma once

namespace gw
{

// The player's two switches, as they are stored. Both are on until the player turns them off.
class Settings
{
public:
    static bool HapticsEnabled();
    static void SetHapticsEnabled(bool enabled);

    static bool SoundsEnabled();
    static void SetSoundsEnabled(bool enabled);
};

} // namespace gw
