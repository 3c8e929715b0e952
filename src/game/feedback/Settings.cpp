/*
 * Keeps each switch as an integer under its own key in Preferences and caches nothing. A key that
 * was never written reads as on, and a stored number other than 1 reads as off.
 */
#include "game/feedback/Settings.h"

#include "engine/storage/Preferences.h"

namespace gw
{
namespace
{
constexpr std::string_view hapticsKey = "HapticsEnabled";
constexpr std::string_view soundsKey = "SoundsEnabled";
constexpr int on = 1;
constexpr int off = 0;
} // namespace

bool Settings::HapticsEnabled()
{
    return Preferences::GetInt(hapticsKey, on) == on;
}

void Settings::SetHapticsEnabled(bool enabled)
{
    Preferences::SetInt(hapticsKey, enabled ? on : off);
}

bool Settings::SoundsEnabled()
{
    return Preferences::GetInt(soundsKey, on) == on;
}

void Settings::SetSoundsEnabled(bool enabled)
{
    Preferences::SetInt(soundsKey, enabled ? on : off);
}
} // namespace gw
