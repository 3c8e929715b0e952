/*
 * Reads sound clips on first request and keeps them in a map, and passes haptic pulses and speaker
 * requests to the platform. Variants takes a count from a small listing file and fetches each clip
 * through Clip, so both share the one map.
 */
#include "engine/audio/Audio.h"

#include "engine/Platform.h"
#include "engine/core/AssetError.h"
#include "engine/core/RegularFile.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace gw
{
const Waveform &Audio::Clip(std::string_view name)
{
    Audio &audio = Current();
    auto found = audio._clips.find(name);
    // Inserting into a std::map does not move its other entries, so references handed out earlier
    // stay good as more clips load.
    if (found == audio._clips.end())
        found = audio._clips.emplace(name, ReadWaveform(audio.FileOf(name, "wav"))).first;
    return found->second;
}

std::vector<const Waveform *> Audio::Variants(std::string_view recipe)
{
    // A listing holds one small number; room for a few bytes more, such as the end of its line.
    constexpr std::uintmax_t largestListing = 16;
    constexpr int mostVariants = 16;
    const std::string listing = Current().FileOf(recipe, "variants");
    const std::string text = RegularFile::ReadAll(listing, largestListing);
    constexpr std::string_view spaces = " \t\r\n";
    // Blank text gives npos, which becomes the end of the text; from_chars then gets an empty
    // range and reports a fault.
    const std::size_t first = std::min(text.find_first_not_of(spaces), text.size());
    int count = 0;
    const auto [end, fault] = std::from_chars(text.data() + first, text.data() + text.size(), count);
    // Only whitespace may follow the number: "3\n" passes, "3 4" does not.
    if (fault != std::errc() ||
        text.find_first_not_of(spaces, std::size_t(end - text.data())) != std::string::npos)
        throw AssetError(listing, "does not hold a number");
    if (count < 1 || count > mostVariants)
        throw AssetError(listing, fmt::format("must be from 1 to {}, not {}", mostVariants, count));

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
    // Indexed by the preset's value, so the order must match HapticPreset: MediumImpact is 1 and
    // gives 0.55 for 0.08 seconds.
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
