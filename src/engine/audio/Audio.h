#pragma once

#include "engine/audio/HapticPreset.h"
#include "engine/audio/Waveform.h"
#include "engine/core/System.h"

#include <map>
#include <string_view>

namespace gw
{
class Platform;
class Speaker;

// What the player hears and feels: the baked clips by name, and the way to the speaker and the rumble motor.
class Audio : public System<Audio>
{
public:
    explicit Audio(Platform &platform) : _platform(platform) {}

    // "Cannon-2" is the second variant of the recipe "Cannon". Throws an AssetError when there is no such
    // clip.
    static const Waveform &Clip(std::string_view name);
    // Every variant of a recipe, as its listing counts them: from 1 to 16.
    static std::vector<const Waveform *> Variants(std::string_view recipe);

    static void PlayHaptic(HapticPreset preset);

    // Null when the game runs silent.
    static Speaker *GetSpeaker();

private:
    std::string FileOf(std::string_view name, std::string_view extension) const;

    Platform &_platform;
    std::map<std::string, Waveform, std::less<>> _clips;
};
} // namespace gw
