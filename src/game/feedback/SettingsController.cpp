/*
 * The panel works on its own copies of the two switches. OnEnable loads them from Settings and
 * stops the game's clock, the toggles flip the copies and slide the pictures, and OnDisable starts
 * the clock and writes the copies back. Until then the sound and haptics managers still go by the
 * stored values.
 */
#include "game/feedback/SettingsController.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/feedback/HapticsManager.h"
#include "game/feedback/Settings.h"
#include "game/feedback/SoundManager.h"

namespace gw
{
namespace
{
constexpr float knobTravel = 50;
constexpr float slideDuration = 0.1f;

float BarFill(bool on)
{
    return on ? 0 : 1;
}

float KnobX(bool on)
{
    return on ? knobTravel : -knobTravel;
}

void PlaceSwitch(Image &bar, UiRect &knob, bool on)
{
    bar.SetFillAmount(BarFill(on));
    knob.SetAnchoredX(KnobX(on));
}

void FlipSwitch(Image &bar, UiRect &knob, bool &on)
{
    on = !on;
    // Goes by the stored switch, not the one being flipped: with haptics on at opening, the press
    // that turns them off still pulses, and so do later ones until the panel closes.
    HapticsManager::PlayHaptic();
    // Both slides run in real time because the panel holds the time scale at 0, where a tween on
    // game time would stand still.
    tween::Fill(bar, BarFill(on), slideDuration).InRealTime();
    tween::AnchoredMoveX(knob, KnobX(on), slideDuration).InRealTime();
}
} // namespace

void SettingsController::Open()
{
    GetNode().SetActive(true);
    tween::ScaleFromTo(GetNode(), 0.3f, 1, 0.2f).InRealTime();
    SoundManager::Play("Settings");
}

void SettingsController::StartSettings()
{
    PlaceSwitch(*hapticsToggleBar, *hapticsToggleSphere, HapticsEnabled);
    PlaceSwitch(*soundsToggleBar, *soundsToggleSphere, SoundsEnabled);
}

void SettingsController::ToggleHapticsOnclick()
{
    SoundManager::Play("Select");
    FlipSwitch(*hapticsToggleBar, *hapticsToggleSphere, HapticsEnabled);
}

void SettingsController::ToggleSoundsOnclick()
{
    // Checked before the flip, so turning sounds off clicks and turning them on is silent. The
    // stored switch must be on as well: if the panel opened with sounds off, no press of this
    // switch clicks.
    if (SoundsEnabled)
        SoundManager::Play("Select");
    FlipSwitch(*soundsToggleBar, *soundsToggleSphere, SoundsEnabled);
}

void SettingsController::SettingsOffclick()
{
    GetNode().SetActive(false);
}

void SettingsController::OnEnable()
{
    HapticsEnabled = Settings::HapticsEnabled();
    SoundsEnabled = Settings::SoundsEnabled();
    StartSettings();
    Clock::SetTimeScale(0);
}

void SettingsController::OnDisable()
{
    // Returns to normal speed whatever the scale was before the panel opened.
    Clock::SetTimeScale(1);
    Settings::SetHapticsEnabled(HapticsEnabled);
    Settings::SetSoundsEnabled(SoundsEnabled);
    Log::Info("haptics      :{}", HapticsEnabled ? "True" : "False");
    Log::Info("sounds       :{}", SoundsEnabled ? "True" : "False");
}
} // namespace gw
