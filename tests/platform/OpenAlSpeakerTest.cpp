/*
 * Plays ten voices at once through the real speaker, lets the driver write the mix to a file and
 * measures its loudest sample. One test wants a loud mix within full scale, the other wants
 * identical copies not to pile up.
 */
#include "platform/desktop/OpenAlSpeaker.h"

#include "engine/audio/Audio.h"
#include "platform/TemporaryFolder.h"
#include "support/EngineTest.h"

#include <cstring>
#include <thread>

namespace gw
{
namespace
{
using namespace testing;

// The real speaker, on an OpenAL driver that writes to a file.
class RealSpeaker : public EngineTest
{
protected:
    RealSpeaker()
    {
        folder.Write("openal.conf", "[general]\nsample-type = float32\nchannels = stereo\n[wave]\nfile = " +
                                        (folder.Path() / "heard.wav").string() + "\n");
        // Set before any speaker is made, since OpenAL reads these variables when it starts up.
        setenv("ALSOFT_CONF", (folder.Path() / "openal.conf").c_str(), 1);
        setenv("ALSOFT_DRIVERS", "wave", 1);
    }

    // Ten sources start one clip together, which is louder than any real battle. Full scale is 1.
    float PeakOfTenAtOnce(std::string_view clip, float volume, float pitchStep)
    {
        {
            // The inner scope destroys the speaker before the file is read, so that the driver has
            // finished writing it.
            OpenAlSpeaker speaker;
            for (Speaker::Voice voice = 0; voice < 10; ++voice)
                speaker.Play(voice, {.clip = &Audio::Clip(clip),
                                     .volume = volume,
                                     .pitch = 1 + pitchStep * static_cast<float>(voice)});
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }

        const std::string file = folder.Read("heard.wav");
        constexpr std::size_t chunkHeader = 8;
        float peak = 0;
        // Samples start after the chunk's name and size, 4 bytes each.
        for (std::size_t at = file.find("data") + chunkHeader; at + sizeof peak <= file.size();
             at += sizeof peak)
        {
            float sample;
            // Copied because a sample may lie at an unaligned offset.
            std::memcpy(&sample, &file[at], sizeof sample);
            peak = std::max(peak, std::abs(sample));
        }
        return peak;
    }

    TemporaryFolder folder;
};

TEST_F(RealSpeaker, ABroadsideOfBigCannonsIsLoudButDoesNotClip)
{
    // Pitches from 1 to 1.009 keep the ten voices from being exact copies.
    EXPECT_THAT(PeakOfTenAtOnce("BigCannon-1", 0.5f, 0.001f), AllOf(Gt(0.5f), Le(1.0f)));
}

TEST_F(RealSpeaker, ExactCopiesThatStartTogetherDoNotAddUp)
{
    EXPECT_THAT(PeakOfTenAtOnce("Select-1", 1, 0), AllOf(Gt(0.1f), Lt(0.7f)));
}
} // namespace
} // namespace gw
