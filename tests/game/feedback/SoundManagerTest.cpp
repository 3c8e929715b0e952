/*
 * Checks sounds and haptics through what reaches the simulated speaker and rumble motor. The
 * fixture adds the sound templates and an empty scene before it starts, and most tests then go
 * through Play, whose result is empty when nothing was played.
 */
#include "game/feedback/SoundManager.h"

#include "content/feedback/SoundTemplates.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "game/feedback/HapticsManager.h"
#include "game/feedback/Settings.h"
#include "support/EngineTest.h"

#include <set>

namespace gw
{
namespace
{
using namespace testing;

class Feedback : public EngineTest
{
protected:
    Feedback()
    {
        AddSoundTemplates();
        Scenes::Add("Empty", [] {});
        Start();
    }

    static Ref<SoundPlayer> Play(std::string_view name, float pitchVariance = 0)
    {
        return SoundManager::Instance()->PlayClip(name, 1, false, 0, pitchVariance);
    }
};

// Three haptics are asked for and two felt: turning sounds off does not silence the second, while
// the stored 2 stops the third. The default of -1 tells a stored 0 from no entry.
TEST_F(Feedback, EachSwitchIsOnUntilSomethingOtherThanOneIsStored)
{
    EXPECT_TRUE(Play("Select"));
    HapticsManager::PlayHaptic();

    Settings::SetSoundsEnabled(false);
    EXPECT_FALSE(Play("Select"));
    HapticsManager::PlayHaptic();

    Preferences::SetInt("HapticsEnabled", 2);
    HapticsManager::PlayHaptic();

    EXPECT_EQ(Preferences::GetInt("SoundsEnabled", -1), 0);
    EXPECT_THAT(platform.speaker.played, SizeIs(1));
    EXPECT_EQ(platform.rumbles, 2);
}

TEST_F(Feedback, TheEleventhSoundIsDroppedAndSourcesAreReused)
{
    // This is the first of ten, hence the loop from 1. The eleventh finds no room while they all
    // still play.
    const Ref<SoundPlayer> first = Play("Victory");
    for (int i = 1; i < 10; ++i)
        EXPECT_TRUE(Play("Victory"));
    EXPECT_FALSE(Play("Victory"));
    EXPECT_EQ(platform.speaker.TimesPlayed("Victory"), 10);

    // The change of scene must not cut the sounds off. When the first has ended by itself, its
    // player serves the next sound.
    Scenes::Load("Empty");
    ASSERT_TRUE(StepUntil([&] { return !first->IsPlaying(); }));
    EXPECT_EQ(platform.speaker.stops, 0);
    EXPECT_EQ(Play("Select"), first);
}

TEST_F(Feedback, VariantsAndPitchVaryOnlyAsFarAsAsked)
{
    EXPECT_EQ(Play("MG")->GetSound().pitch, 1.0f);

    std::set<std::string> variants;
    std::set<float> pitches;
    // Sixty plays are enough for all variants to turn up and for the pitch to come near both ends
    // of 0.9 to 1.1. The set is sorted, so its first and last entries are the extremes.
    for (int i = 0; i < 60; ++i, Step(3))
    {
        const Sound &sound = Play("MG", 0.1f)->GetSound();
        variants.insert(sound.clip->name);
        pitches.insert(sound.pitch);
    }
    EXPECT_THAT(variants, SizeIs(Audio::Variants("MG").size()));
    EXPECT_THAT(*pitches.begin(), AllOf(Ge(0.9f), Lt(0.95f)));
    EXPECT_THAT(*pitches.rbegin(), AllOf(Gt(1.05f), Le(1.1f)));
}

TEST_F(Feedback, AnUnknownNameWarnsAndPlaysNothing)
{
    // Names are matched by case: "Select" plays in the tests above.
    EXPECT_FALSE(Play("select"));
    EXPECT_THAT(warnings, ElementsAre("[SoundManager] Sound not found: select"));
}
} // namespace
} // namespace gw
