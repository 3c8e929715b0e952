#include "engine/audio/Audio.h"

#include "engine/audio/SoundPlayer.h"
#include "engine/core/AssetError.h"
#include "engine/core/Clock.h"
#include "platform/TemporaryFolder.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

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

// Each clip that the build baked opens and closes on silence, so that the speaker does not tick as it starts
// or stops, and no sample reaches full scale, where it would have been cut off.
TEST_F(Sounds, EveryBakedClipStartsAndEndsInSilenceAndNeverClips)
{
    constexpr int silence = 103; // -50 dB below full scale
    constexpr int fullScale = 32767;
    std::vector<std::string> faults;
    int clips = 0;
    for (const auto &file : std::filesystem::directory_iterator(platform.assetFolder + "/sounds"))
    {
        if (file.path().extension() != ".wav")
            continue;
        ++clips;
        const std::vector<std::int16_t> samples = ReadWaveform(file.path()).samples;
        const std::string name = file.path().filename();
        if (samples.empty())
            faults.push_back(name + " is empty");
        else if (std::abs(samples.front()) >= silence || std::abs(samples.back()) >= silence)
            faults.push_back(fmt::format("{} runs from {} to {}", name, samples.front(), samples.back()));
        if (std::ranges::any_of(samples, [](int sample) { return std::abs(sample) >= fullScale; }))
            faults.push_back(name + " clips");
    }
    EXPECT_GT(clips, 20);
    EXPECT_THAT(faults, IsEmpty());
}
} // namespace
} // namespace gw
