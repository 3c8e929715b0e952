#include "engine/audio/Audio.h"

#include "engine/Platform.h"

#include <fmt/core.h>

#include <array>
#include <filesystem>

namespace gw
{
const AudioClip &Audio::Clip(std::string_view name)
{
    Audio &audio = Current();
    auto found = audio._clips.find(name);
    if (found == audio._clips.end())
        found = audio._clips.emplace(name, ReadAudioClip(audio.FileOf(name))).first;
    return found->second;
}

std::vector<const AudioClip *> Audio::Variants(std::string_view recipe)
{
    std::vector<const AudioClip *> variants;
    const auto nextName = [&] { return fmt::format("{}-{}", recipe, variants.size() + 1); };
    do
        variants.push_back(&Clip(nextName()));
    while (std::filesystem::exists(Current().FileOf(nextName())));
    return variants;
}

void Audio::PlayHaptic(HapticPreset preset)
{
    struct Pulse
    {
        float strength;
        float seconds;
    };
    constexpr std::array<Pulse, 3> pulses{{{0.25f, 0.04f}, {0.55f, 0.08f}, {1.0f, 0.16f}}};

    const Pulse pulse = pulses.at(static_cast<std::size_t>(preset));
    Current()._platform.Rumble(pulse.strength, pulse.seconds);
}

Speaker *Audio::GetSpeaker()
{
    return Current()._platform.GetSpeaker();
}

std::string Audio::FileOf(std::string_view clipName) const
{
    return fmt::format("{}/sounds/{}.wav", _platform.AssetFolder(), clipName);
}
} // namespace gw
