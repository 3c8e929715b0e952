#include "engine/audio/Audio.h"

#include "engine/audio/SoundPlayer.h"
#include "engine/core/AssetError.h"
#include "engine/core/Clock.h"
#include "platform/TemporaryFolder.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <ranges>
#include <span>

namespace gw
{
namespace
{
using namespace testing;

class Sounds : public EngineTest
{
protected:
    Sounds() { Start(); }

    const Waveform oneSecond{"Horn-1", 100, std::vector<std::int16_t>(100)};
    SoundPlayer &source = Node::Create("Source").Add<SoundPlayer>();
};

TEST_F(Sounds, ASourceIsBusyForItsDelayAndItsPitchedLengthEvenInAFrozenGame)
{
    Clock::SetTimeScale(0);
    source.Play({.clip = &oneSecond, .pitch = 2}, 0.3f);

    StepSeconds(0.25f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_THAT(platform.speaker.played, IsEmpty());

    StepSeconds(0.5f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(platform.speaker.TimesPlayed("Horn"), 1);

    StepSeconds(0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Sounds, ALoopPlaysUntilItsNodeGoes)
{
    source.Play({.clip = &oneSecond, .loop = true});
    StepSeconds(3);
    EXPECT_TRUE(source.IsPlaying());

    source.GetNode().Destroy();
    Step();
    EXPECT_EQ(platform.speaker.stops, 1);
}

TEST_F(Sounds, AMissingOrMalformedClipNamesItsFile)
{
    std::ostringstream good;
    good << std::ifstream(platform.assetFolder + "/sounds/Select-1.wav").rdbuf();
    const TemporaryFolder assets;
    assets.Write("sounds/Garbage-1.wav", std::string(100, 'x'));
    assets.Write("sounds/Cut-1.wav", good.str().substr(0, 100));
    assets.Write("sounds/Pair-1.wav", good.str());
    for (const std::string name : {"Garbage", "Cut", "Pair"})
        assets.Write("sounds/" + name + ".variants", "2");
    platform.assetFolder = assets.Path();

    for (const std::string file : {"Absent.variants", "Garbage-1.wav", "Cut-1.wav", "Pair-2.wav"})
        EXPECT_THAT([&] { Audio::Variants(file.substr(0, file.find_first_of("-."))); },
                    ThrowsMessage<AssetError>(HasSubstr(file)));
}

// Levels in dB below full scale, of a sound as loud as these samples held steady.
double Level(double sumOfSquares, std::size_t count)
{
    return 10 * std::log10(sumOfSquares / static_cast<double>(count) / (32768.0 * 32768.0));
}

double Level(std::span<const std::int16_t> samples)
{
    return Level(std::transform_reduce(samples.begin(), samples.end(), 0.0, std::plus{},
                                       [](double sample) { return sample * sample; }),
                 samples.size());
}

double LoudestTenthOfASecond(const Waveform &clip)
{
    const std::span samples = clip.samples;
    const std::size_t window = std::min(samples.size(), static_cast<std::size_t>(clip.sampleRate / 10));
    double sum = 0, loudest = 0;
    for (std::size_t index = 0; index < samples.size(); ++index)
    {
        sum += std::pow(samples[index], 2) - (index >= window ? std::pow(samples[index - window], 2) : 0);
        loudest = std::max(loudest, sum);
    }
    return Level(loudest, window);
}

// Each clip that the build baked opens and closes on silence, so that the speaker does not tick as it starts
// or stops, and no sample reaches full scale, where it would have been cut off. It carries by its shape, not
// by being driven square: its peak stands well over its loudest tenth of a second. And it has died away by
// the time the bake fades it out, rather than being cut off mid-sound by a fade too short to hide it.
TEST_F(Sounds, EveryBakedClipStartsAndEndsInSilenceAndIsNeitherClippedNorSquaredOff)
{
    constexpr int silence = 103; // -50 dB below full scale
    constexpr int fullScale = 32767;
    constexpr double leastCrest = 8;  // dB from the peak down to the loudest tenth of a second
    constexpr double dyingAway = -31; // dB, in the last 5 ms before the bake's fade-out of 10 ms
    std::vector<std::string> faults;
    int clips = 0;
    for (const auto &file : std::filesystem::directory_iterator(platform.assetFolder + "/sounds"))
    {
        if (file.path().extension() != ".wav")
            continue;
        ++clips;
        const Waveform clip = ReadWaveform(file.path());
        const std::span samples = clip.samples;
        const std::string name = file.path().filename();
        const std::size_t fade = clip.sampleRate / 100, beforeFade = clip.sampleRate / 200;
        if (samples.size() < fade + beforeFade)
        {
            faults.push_back(name + " is too short to fade out");
            continue;
        }
        if (std::abs(samples.front()) >= silence || std::abs(samples.back()) >= silence)
            faults.push_back(fmt::format("{} runs from {} to {}", name, samples.front(), samples.back()));
        const int peak =
            std::ranges::max(samples | std::views::transform([](int sample) { return std::abs(sample); }));
        if (peak >= fullScale)
            faults.push_back(name + " clips");
        if (const double crest = Level(std::pow(peak, 2), 1) - LoudestTenthOfASecond(clip);
            crest < leastCrest)
            faults.push_back(
                fmt::format("{} peaks only {:.1f} dB over its loudest tenth of a second", name, crest));
        if (const double end = Level(samples.last(fade + beforeFade).first(beforeFade)); end > dyingAway)
            faults.push_back(fmt::format("{} is still at {:.1f} dB as it fades out", name, end));
    }
    EXPECT_GT(clips, 20);
    EXPECT_THAT(faults, IsEmpty());
}
} // namespace
} // namespace gw
