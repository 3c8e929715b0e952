#include "engine/audio/Audio.h"

#include "engine/Platform.h"
#include "engine/core/AssetError.h"

#include <fmt/core.h>

#include <array>
#include <fstream>

namespace gw
{
const Waveform &Audio::Clip(std::string_view name)
{
    Audio &audio = Current();
    auto found = audio._clips.find(name);
    if (found == audio._clips.end())
        found = audio._clips.emplace(name, ReadWaveform(audio.FileOf(name, "wav"))).first;
    return found->second;
}

std::vector<const Waveform *> Audio::Variants(std::string_view recipe)
{
    const std::string listing = Current().FileOf(recipe, "variants");
    int count = 0;
    if (!(std::ifstream(listing) >> count) || count < 1)
        throw AssetError(listing, "is missing or does not hold a number");

    std::vector<const Waveform *> variants;
    for (int number = 1; number <= count; ++number)
        variants.push_back(&Clip(fmt::format("{}-{}", recipe, number)));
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

std::string Audio::FileOf(std::string_view name, std::string_view extension) const
{
    return fmt::format("{}/sounds/{}.{}", _platform.AssetFolder(), name, extension);
}
} // namespace gw
