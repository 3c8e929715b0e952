/*
 * Taps through the settings panel as a player would and checks the frozen clock, the stored
 * switches, the sounds and the rumbles. The fixture builds a scene with a button beneath a blocker
 * and the panel. The panel keeps its switches to itself while open, and the settings are written
 * when it closes or its scene ends.
 */
#include "content/feedback/SettingsPanel.h"

#include "content/feedback/SoundTemplates.h"
#include "content/widgets/Widgets.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scenes.h"
#include "game/feedback/Settings.h"
#include "game/feedback/SettingsController.h"
#include "game/feedback/UIBlocker.h"
#include "support/EngineTest.h"

namespace gw
{
namespace
{
using namespace testing;
using namespace widget;

// A button in the corner, under a blocker and the settings panel.
class SettingsPanel : public EngineTest
{
protected:
    SettingsPanel()
    {
        AddSoundTemplates();
        // The order of building is the order of layers: the button lies lowest, so blocker and
        // panel can keep taps from it.
        Scenes::Add("Menu", [this] {
            Canvas &canvas = ScreenCanvas("Canvas");
            play = PushButton(canvas, Hue::Green, "Play", OnScreen(100, 100, 200, 150));
            play->Clicked().Subscribe(*play, [this] { ++plays; });
            Backdrop(canvas, 0).GetNode().Add<UIBlocker>();
            panel = BuildSettingsPanel(canvas.GetNode());
        });
        Step();
    }

    void TapOn(std::string_view name) { Tap(*Scenes::FindNode(name)); }
    SettingsController &Controller() const { return *panel->Get<SettingsController>(); }
    static bool HearsAClick()
    {
        return std::ranges::any_of(Scenes::FindAll<SoundPlayer>(), &SoundPlayer::IsPlaying);
    }

    Ref<Node> panel;
    Ref<Button> play;
    int plays = 0;
};

TEST_F(SettingsPanel, ItFreezesTheGameAndStoresItsSwitchesOnlyWhenItCloses)
{
    panel->SetActive(true);
    EXPECT_EQ(Clock::TimeScale(), 0);
    // Haptics are tapped once and end off; sounds are tapped twice and end on. A knob at -50 with
    // a full bar means off, and one at 50 means on.
    TapOn("Haptics");
    TapOn("Sounds");
    TapOn("Sounds");
    StepSeconds(0.2f);
    EXPECT_EQ(Controller().hapticsToggleBar->FillAmount(), 1);
    EXPECT_EQ(Controller().hapticsToggleSphere->AnchoredPosition().x, -50);
    EXPECT_EQ(Controller().soundsToggleSphere->AnchoredPosition().x, 50);
    EXPECT_TRUE(Settings::HapticsEnabled());
    // All three taps rumble, though the first one turned haptics off, because the stored setting
    // still says on until the panel closes.
    EXPECT_EQ(platform.rumbles, 3);

    TapOn("Close");
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_FALSE(Settings::HapticsEnabled());
    EXPECT_TRUE(Settings::SoundsEnabled());
    EXPECT_THAT(infos, IsSupersetOf({"haptics      :False", "sounds       :True"}));
}

TEST_F(SettingsPanel, TurningSoundsOffClicksAndTurningThemOnDoesNot)
{
    panel->SetActive(true);
    TapOn("Sounds");
    EXPECT_TRUE(HearsAClick());
    // The first click has to fade out, or it would be heard after the second tap.
    StepSeconds(2);
    TapOn("Sounds");
    EXPECT_FALSE(HearsAClick());
}

TEST_F(SettingsPanel, ItOpensOnTheStoredSwitchesAndStoresThemWhenItsSceneEnds)
{
    Settings::SetSoundsEnabled(false);
    panel->SetActive(true);
    EXPECT_EQ(Controller().soundsToggleBar->FillAmount(), 1);
    EXPECT_EQ(Controller().soundsToggleSphere->AnchoredPosition().x, -50);

    TapOn("Sounds");
    // The scene is replaced with the panel still open, so neither the switch nor the frozen clock
    // may depend on the close button.
    Scenes::Load("Menu");
    Step();
    EXPECT_TRUE(Settings::SoundsEnabled());
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(SettingsPanel, NoTapGetsPastTheBlockerOrThePanelEvenAsItPopsIn)
{
    UIBlocker::Instance()->BlockInput();
    Tap(*play);
    UIBlocker::Instance()->UnblockInput();
    panel->SetActive(true);
    // A panel this small, as in the middle of its opening, no longer covers the corner, yet the
    // tap must not reach the button.
    panel->SetLocalScale(0.3f);
    Tap(*play);
    EXPECT_EQ(plays, 0);

    panel->SetActive(false);
    Tap(*play);
    EXPECT_EQ(plays, 1);
}
} // namespace
} // namespace gw
