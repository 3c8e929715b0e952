#include "engine/audio/Waveform.h"

#include "engine/core/RegularFile.h"

#include <fmt/format.h>

#include <bit>
#include <filesystem>
#include <string_view>

namespace gw
{
namespace
{
// The rates that the mixer is made for, from a telephone's to a studio's. Far outside them a clip of a few
// samples would last for hours, or a long one go by in a blink.
constexpr std::int32_t lowestRate = 8'000, highestRate = 192'000;
// Room for a clip of the longest at the highest rate, with its header: the file is measured against it before
// anything is read.
constexpr std::uintmax_t largestWaveBytes = 32 << 20;
constexpr const char *notAWave = "is not a 16-bit mono WAV file";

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
static_assert(sizeof(WaveHeader) + longestClipSeconds * highestRate * sizeof(std::int16_t) <=
              largestWaveBytes);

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
    RegularFile stream(file, largestWaveBytes);
    WaveHeader header{};
    if (stream.Size() < sizeof header)
        stream.Fail(notAWave);
    stream.Read(&header, sizeof header);
    if (!IsMono16Bit(header))
        stream.Fail(notAWave);
    if (header.sampleRate < lowestRate || header.sampleRate > highestRate)
        stream.Fail(fmt::format("sample rate: must be from {} to {} Hz, not {}", lowestRate, highestRate,
                                header.sampleRate));

    // Told from the header before any room is made for the samples.
    const std::size_t count = header.dataBytes / sizeof(std::int16_t);
    if (count > std::size_t(longestClipSeconds) * std::size_t(header.sampleRate))
        stream.Fail(fmt::format("claims {} samples at {} Hz, more than the {} seconds that a clip may last",
                                count, header.sampleRate, longestClipSeconds));
    if (count == 0 || sizeof header + header.dataBytes > stream.Size())
        stream.Fail("is cut short");

    Waveform clip{std::filesystem::path(file).stem(), header.sampleRate, std::vector<std::int16_t>(count)};
    stream.Read(clip.samples.data(), clip.samples.size() * sizeof(std::int16_t));
    return clip;
}
} // namespace gw
