#pragma once

#include "engine/scene/Component.h"

namespace gw
{
class Image;
class UiRect;

// The settings panel. It freezes the game while it is open, and its two switches take effect when it closes.
class SettingsController final : public Component
{
public:
    // The switches as the panel shows them.
    bool HapticsEnabled = true;
    bool SoundsEnabled = true;
    // A bar is the grey cover of a switch: full when the switch is off.
    Ref<Image> hapticsToggleBar;
    Ref<UiRect> hapticsToggleSphere;
    Ref<Image> soundsToggleBar;
    Ref<UiRect> soundsToggleSphere;

    // Pops the panel up.
    void Open();
    // Puts both switches in place at once.
    void StartSettings();
    void ToggleHapticsOnclick();
    void ToggleSoundsOnclick();
    void SettingsOffclick();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
} // namespace gw
