/*
 * Builds the settings dialog from widgets and puts a SettingsController on its hidden root. Each
 * row hands the controller the two moving parts of its switch, and the clicks of both rows and of
 * the close button go to the controller's methods.
 */
#include "content/feedback/SettingsPanel.h"

#include "content/widgets/Widgets.h"
#include "game/feedback/SettingsController.h"

namespace gw
{
namespace
{
using namespace widget;

// What the controller needs of a row: the button to listen to, and the cover and knob that show
// the state.
struct Switch
{
    Button &button;
    Image &cover;
    UiRect &knob;
};

// The whole row is the button, so that it is easy to hit.
Switch SwitchRow(Host panel, float y, std::string_view icon, const std::string &caption)
{
    Button &row = Named(caption, PictureButton(panel, "ui/inset", At(0, y, 700, 150)));
    Icon(row, icon, At(-270, 0, 104));
    Text(row, caption, At(-195, 0), Lettering(60).Left());
    Image &track = Picture(row, "ui/toggle_track", At(220, 0));
    // The cover starts empty and the knob in the middle, which is neither on nor off, so the
    // controller has to set both before the state can be read.
    Image &cover = Meter(track, "ui/toggle_fill", Filling(), FillDirection::Left, 0);
    return {row, cover, Picture(track, "ui/toggle_knob", At(0, 0)).Rect()};
}
} // namespace

Node &BuildSettingsPanel(Node &parent)
{
    Node &root = Hidden(Box(parent, "SettingsPanel")).GetNode();
    Backdrop(root);
    Image &panel = Panel(root, At(0, 0, 820, 540));
    Ribbon(panel, Hue::Blue, "Settings", At(0, -5, 620).From(anchor::top));
    Button &close =
        Named("Close", PictureButton(panel, "ui/button_close", At(-25, -30).From(anchor::topRight)));
    const Switch sounds = SwitchRow(panel, 55, "ui/icon_sound", "Sounds");
    const Switch haptics = SwitchRow(panel, -125, "ui/icon_haptics", "Haptics");

    auto &settings = root.Add<SettingsController>();
    settings.soundsToggleBar = sounds.cover;
    settings.soundsToggleSphere = sounds.knob;
    settings.hapticsToggleBar = haptics.cover;
    settings.hapticsToggleSphere = haptics.knob;
    sounds.button.Clicked().Subscribe(settings, &SettingsController::ToggleSoundsOnclick);
    haptics.button.Clicked().Subscribe(settings, &SettingsController::ToggleHapticsOnclick);
    close.Clicked().Subscribe(settings, &SettingsController::SettingsOffclick);
    return root;
}
} // namespace gw
