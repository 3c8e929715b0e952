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

// Reads a WAV file as the sound bake writes it, and names the clip after it. Throws an AssetError for any
// other.
Waveform ReadWaveform(const std::string &file);
} // namespace gw
