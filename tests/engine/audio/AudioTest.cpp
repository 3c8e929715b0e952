#include "engine/audio/Audio.h"

#include "engine/audio/SoundPlayer.h"
#include "engine/core/AssetError.h"
#include "engine/core/Clock.h"
#include "platform/TemporaryFolder.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <numeric>
#include <ranges>
#include <span>
#include <sys/stat.h>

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

// A damaged clip, or anything else in its place, is refused by its size and its header before any room is
// made for its samples, and nothing waits on a pipe.
TEST_F(Sounds, AClipAndItsListingAreMeasuredBeforeTheyAreRead)
{
    std::ostringstream good;
    good << std::ifstream(platform.assetFolder + "/sounds/Select-1.wav").rdbuf();
    const TemporaryFolder assets;
    platform.assetFolder = assets.Path();
    constexpr std::size_t rateAt = 24, headerBytes = 44, dataBytesAt = 40;
    std::int32_t rate = 0;
    std::memcpy(&rate, &good.str()[rateAt], sizeof rate);
    const auto claiming = [&good](std::uint64_t bytes, std::uint64_t fileBytes) {
        std::string clip = good.str().substr(0, headerBytes);
        const auto claim = static_cast<std::uint32_t>(bytes);
        std::memcpy(&clip[dataBytesAt], &claim, sizeof claim);
        clip.resize(fileBytes);
        return clip;
    };
    const std::uint64_t longest = std::uint64_t(longestClipSeconds) * rate * sizeof(std::int16_t);

    const struct
    {
        std::string name;
        std::string bytes;
        std::string problem;
    } cases[] = {
        {"Longest", claiming(longest, headerBytes + longest), ""},
        {"Longer", claiming(longest + 2, headerBytes + longest + 2),
         fmt::format("claims {} samples at {} Hz, more than the {} seconds that a clip may last",
                     longest / 2 + 1, rate, longestClipSeconds)},
        // The most that a header can say, over a few bytes.
        {"Claims", claiming(0xffff'fffe, 100), "claims 2147483647 samples"},
        {"Short", claiming(2000, headerBytes + 1998), "is cut short"},
        {"Header", good.str().substr(0, headerBytes - 1), "is not a 16-bit mono WAV file"},
    };
    for (const auto &[name, bytes, problem] : cases)
    {
        assets.Write("sounds/" + name + "-1.wav", bytes);
        if (problem.empty())
            EXPECT_EQ(Audio::Clip(name + "-1").samples.size(), longest / 2);
        else
            EXPECT_THAT([&] { Audio::Clip(name + "-1"); },
                        ThrowsMessage<AssetError>(HasSubstr(name + "-1.wav: " + problem)));
    }

    // Far larger than any clip may be, and sparse, so that reading it would take a gigabyte.
    assets.Write("sounds/Huge-1.wav", good.str());
    std::filesystem::resize_file(assets.Path() / "sounds/Huge-1.wav", std::uintmax_t(1) << 30);
    EXPECT_THAT([] { Audio::Clip("Huge-1"); },
                ThrowsMessage<AssetError>(HasSubstr("Huge-1.wav: is larger than")));

    for (const std::string file : {"sounds/Pipe-1.wav", "sounds/Piped.variants"})
        ASSERT_EQ(mkfifo((assets.Path() / file).c_str(), 0600), 0);
    EXPECT_THAT([] { Audio::Clip("Pipe-1"); }, ThrowsMessage<AssetError>(HasSubstr("Pipe-1.wav: is a pipe")));
    EXPECT_THAT([] { Audio::Variants("Piped"); },
                ThrowsMessage<AssetError>(HasSubstr("Piped.variants: is a pipe")));

    assets.Write("sounds/Select-1.wav", good.str());
    for (const auto &[listing, problem] : {std::pair{"0", "must be from 1 to 16, not 0"},
                                           {"17", "must be from 1 to 16, not 17"},
                                           {"1 of them", "does not hold a number"},
                                           {"", "does not hold a number"},
                                           {"99999999999", "does not hold a number"},
                                           {"1                    \n", "is larger than 16 bytes"}})
    {
        assets.Write("sounds/Select.variants", listing);
        EXPECT_THAT([] { Audio::Variants("Select"); },
                    ThrowsMessage<AssetError>(HasSubstr("Select.variants: " + std::string(problem))))
            << listing;
    }
    assets.Write("sounds/Select.variants", " 1\n");
    EXPECT_EQ(Audio::Variants("Select").size(), 1u);
}

TEST_F(Sounds, AClipIsPlayedOnlyAtARateThatTheMixerTakes)
{
    std::ostringstream good;
    good << std::ifstream(platform.assetFolder + "/sounds/Select-1.wav").rdbuf();
    const TemporaryFolder assets;
    platform.assetFolder = assets.Path();

    constexpr std::size_t rateAt = 24;
    for (const std::int32_t rate :
         {8'000, 44'100, 192'000, 1, 7'999, 192'001, 10'000'000, 2'147'483'647, 0, -44'100})
    {
        std::string bytes = good.str();
        std::memcpy(&bytes[rateAt], &rate, sizeof rate);
        const std::string name = fmt::format("Rate{}", rate);
        assets.Write("sounds/" + name + "-1.wav", bytes);
        const auto play = [&name] { return Audio::Clip(name + "-1").sampleRate; };
        if (rate >= 8'000 && rate <= 192'000)
            EXPECT_EQ(play(), rate);
        else
            EXPECT_THAT(play, ThrowsMessage<AssetError>(
                                  HasSubstr(name + "-1.wav: sample rate: must be from 8000 to 192000 Hz")));
    }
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

// What is wrong with a clip, for the player's ears. It opens and closes on silence, so that the speaker does
// not tick as it starts or stops, and no sample reaches full scale, where it would have been cut off. It can
// be heard at all, and carries by its shape, not by being driven square: its peak stands well over its
// loudest tenth of a second. And it has died away by the time the bake fades it out, rather than being cut
// off mid-sound by a fade too short to hide it.
std::vector<std::string> FaultsOf(const std::string &name, const Waveform &clip)
{
    constexpr int silence = 103; // -50 dB below full scale
    constexpr int fullScale = 32767;
    constexpr double leastCrest = 8;  // dB from the peak down to the loudest tenth of a second
    constexpr double dyingAway = -31; // dB, in the last 5 ms before the bake's fade-out of 10 ms
    const std::span samples = clip.samples;
    const std::size_t fade = clip.sampleRate / 100, beforeFade = clip.sampleRate / 200;
    if (samples.size() < fade + beforeFade)
        return {name + " is too short to fade out"};

    std::vector<std::string> faults;
    if (std::abs(samples.front()) >= silence || std::abs(samples.back()) >= silence)
        faults.push_back(fmt::format("{} runs from {} to {}", name, samples.front(), samples.back()));
    const int peak =
        std::ranges::max(samples | std::views::transform([](int sample) { return std::abs(sample); }));
    if (peak < silence)
        faults.push_back(name + " is silent");
    if (peak >= fullScale)
        faults.push_back(name + " clips");
    // Written so that a crest that is not a number, as a silent clip's is, fails it too.
    if (const double crest = Level(std::pow(peak, 2), 1) - LoudestTenthOfASecond(clip);
        !(crest >= leastCrest))
        faults.push_back(
            fmt::format("{} peaks only {:.1f} dB over its loudest tenth of a second", name, crest));
    if (const double end = Level(samples.last(fade + beforeFade).first(beforeFade)); !(end <= dyingAway))
        faults.push_back(fmt::format("{} is still at {:.1f} dB as it fades out", name, end));
    return faults;
}

TEST_F(Sounds, EveryBakedClipStartsAndEndsInSilenceAndIsNeitherClippedNorSquaredOff)
{
    std::vector<std::string> faults;
    int clips = 0;
    for (const auto &file : std::filesystem::directory_iterator(platform.assetFolder + "/sounds"))
    {
        if (file.path().extension() != ".wav")
            continue;
        ++clips;
        std::ranges::copy(FaultsOf(file.path().filename(), ReadWaveform(file.path())),
                          std::back_inserter(faults));
    }
    EXPECT_GT(clips, 20);
    EXPECT_THAT(faults, IsEmpty());
}

// Clips of a tenth of a second at 8 kHz, each wrong in one way, and one that is right: a click that dies
// away.
TEST_F(Sounds, TheCheckOfBakedClipsFindsEachFault)
{
    constexpr int rate = 8'000;
    const auto clip = [](const std::function<double(int)> &sample) {
        Waveform made{"Made-1", rate, std::vector<std::int16_t>(rate / 10)};
        for (int i = 0; i < std::ssize(made.samples); ++i)
            made.samples[i] = static_cast<std::int16_t>(sample(i));
        return made;
    };
    const auto ping = [](int i) { return 20'000 * std::exp(-i / 20.0) * std::sin(i * 0.5) * (i > 0); };
    const struct
    {
        Waveform clip;
        const char *fault;
    } cases[] = {
        {clip(ping), nullptr},
        {clip([](int) { return 0; }), "is silent"},
        {clip([](int i) { return 50 * std::sin(i * 0.5); }), "is silent"},
        {clip([](int i) { return i % 2 ? 8'000 : -8'000; }), "peaks only"},
        {clip([&](int i) { return ping(i) + (i == 300 ? 32'767 - ping(i) : 0); }), "clips"},
        {clip([&](int i) { return i == 0 ? 5'000 : ping(i); }), "runs from 5000"},
        {clip([&](int i) { return ping(i) + (i > 650 ? 3'000 * std::sin(i * 0.5) : 0); }), "as it fades out"},
    };
    for (const auto &[made, fault] : cases)
    {
        const std::vector<std::string> faults = FaultsOf("Made-1.wav", made);
        if (fault)
            EXPECT_THAT(faults, Contains(HasSubstr(fault)));
        else
            EXPECT_THAT(faults, IsEmpty());
    }
}
} // namespace
} // namespace gw
