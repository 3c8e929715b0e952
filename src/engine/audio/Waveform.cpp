#include "engine/audio/Waveform.h"

#include "engine/core/AssetError.h"

#include <fmt/format.h>

#include <bit>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace gw
{
namespace
{
struct WaveHeader
{
    char riffTag[4];
    std::uint32_t riffBytes;
    char formatTag[8];
    std::uint32_t formatBytes;
    std::uint16_t encoding;
    std::uint16_t channels;
    std::int32_t sampleRate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerSample;
    std::uint16_t bitsPerSample;
    char dataTag[4];
    std::uint32_t dataBytes;
};
static_assert(sizeof(WaveHeader) == 44 && std::endian::native == std::endian::little);

bool IsMono16Bit(const WaveHeader &header)
{
    constexpr int plainSamples = 1;
    const auto text = [](const auto &tag) { return std::string_view(tag, sizeof tag); };
    return text(header.riffTag) == "RIFF" && text(header.formatTag) == "WAVEfmt " &&
           text(header.dataTag) == "data" && header.encoding == plainSamples && header.channels == 1 &&
           header.bitsPerSample == 16;
}
} // namespace

Waveform ReadWaveform(const std::string &file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw AssetError(file, "cannot be opened");

    WaveHeader header{};
    if (!stream.read(reinterpret_cast<char *>(&header), sizeof header) || !IsMono16Bit(header))
        throw AssetError(file, "is not a 16-bit mono WAV file");
    // The rates that the mixer is made for, from a telephone's to a studio's. Far outside them a clip of a
    // few samples would last for hours, or a long one go by in a blink.
    constexpr std::int32_t lowestRate = 8'000, highestRate = 192'000;
    if (header.sampleRate < lowestRate || header.sampleRate > highestRate)
        throw AssetError(file, fmt::format("sample rate: must be from {} to {} Hz, not {}", lowestRate,
                                           highestRate, header.sampleRate));
    const std::size_t count = header.dataBytes / sizeof(std::int16_t);
    if (count == 0 || sizeof header + header.dataBytes > std::filesystem::file_size(file))
        throw AssetError(file, "is cut short");

    Waveform clip{std::filesystem::path(file).stem(), header.sampleRate, std::vector<std::int16_t>(count)};
    stream.read(reinterpret_cast<char *>(clip.samples.data()), std::ssize(clip.samples) * 2);
    return clip;
}
} // namespace gw
