#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gw
{
// A sound in memory: one channel of 16-bit samples.
struct Waveform
{
    std::string name;
    int sampleRate = 0;
    std::vector<std::int16_t> samples;

    float Seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(sampleRate); }
};

// The longest that a clip may last. The longest that the game ships lasts under three seconds; a file that
// claims more than this is damaged, and is refused before its samples are read.
inline constexpr int longestClipSeconds = 60;

// Reads a WAV file as the sound bake writes it, and names the clip after it. Throws an AssetError for any
// other, and for anything in its place that is not a plain file.
Waveform ReadWaveform(const std::string &file);
} // namespace gw
