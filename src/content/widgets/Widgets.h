#pragma once

#include "content/widgets/Lettering.h"
#include "content/widgets/Place.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace gw
{
class ScrollView;
}

// The pieces that every screen is made of. Each adds a child to `parent`, on top of those before it, and
// returns the component that the game will want; GetNode() and Rect() lead on from there, and it can be the
// next parent:
//
//     Image &panel = Panel(Backdrop(canvas), At(0, 0, 820, 620));
//     Ribbon(panel, Hue::Gold, "Victory", At(0, 0, 620).From(anchor::top));
//     Button &next = PushButton(panel, Hue::Green, "Continue", At(0, -180, 520, 150));
//     next.Clicked().Subscribe(owner, &Owner::GoOn);
namespace gw::widget
{
// The colours of buttons and ribbons.
enum class Hue
{
    Green,
    Blue,
    Gold,
    Red
};

// A new top-level node that covers the screen. A higher order lies in front.
Canvas &ScreenCanvas(std::string name, int order = 0);

// Gives a node that is already there, such as a template's root, its rectangle.
UiRect &Put(Host widget, const Place &place);
// An empty rectangle, to group widgets or to carry a layout, a ClipMask or a GroupAlpha.
UiRect &Box(Host parent, std::string name, const Place &place = Filling());
// Renames a widget or switches it off, in passing: Hidden(Named("FreeText", Text(...))).
template <class T>
T &Named(std::string name, T &widget)
{
    Host(widget).node.SetName(std::move(name));
    return widget;
}
template <class T>
T &Hidden(T &widget)
{
    Host(widget).node.SetActive(false);
    return widget;
}

// Stretched over its place, with its border intact. The sprite may be "" until the game sets one.
Image &Picture(Host parent, std::string_view sprite, const Place &place, Color tint = colors::white);
// As large as fits in its place without distortion. A width alone makes the place square.
Image &Icon(Host parent, std::string_view sprite, const Place &place, Color tint = colors::white);
// A picture that shows as much of itself as its fill amount says.
Image &Meter(Host parent, std::string_view sprite, const Place &place, FillDirection direction, float amount,
             Color tint = colors::white);
// A dialog's body. It stops the pointer.
Image &Panel(Host parent, const Place &place, std::string_view sprite = "ui/panel");
// Dims the screen and stops the pointer, also while its parent pops in from a small scale. At opacity 0 it
// only stops the pointer, and costs nothing to draw.
Image &Backdrop(Host parent, float opacity = 0.7f);

// Shrinks to fit a place that has a width; a width alone holds one line. Without a width, left-aligned text
// starts at its place and right-aligned text ends there.
Label &Text(Host parent, std::string_view text, const Place &place, const Lettering &lettering);
// These two return their label, whose parent is the whole widget. A width alone will do for their place.
Label &Ribbon(Host parent, Hue hue, std::string_view title, const Place &place, float textSize = 72);
// A dark capsule with an icon on its left end and a number beside it.
Label &Pill(Host parent, std::string_view icon, const Place &place);
inline Label &GoldPill(Host parent, const Place &place = At(0, 0))
{
    return Pill(parent, "ui/icon_coin", place);
}

// The middle of a push button's face lies this far above the middle of the button, because of its lip.
inline constexpr float faceLift = 9;
// A thick button that turns grey when it cannot be used. With neither caption nor icon it is left to be
// filled.
Button &PushButton(Host parent, Hue hue, std::string_view caption, const Place &place,
                   std::string_view icon = "");
// A sprite that is a button, such as "ui/button_close".
Button &PictureButton(Host parent, std::string_view sprite, const Place &place);
// A button that shows only what is put in it.
Button &TapArea(Host parent, const Place &place = Filling());

// A framed bar with a number on it, full to begin with. The buffer lies under the fill.
struct Bar
{
    Image &frame;
    Image &buffer;
    Image &fill;
    Label &text;
};
Bar ValueBar(Host parent, const Place &place, Color color, std::string_view icon = "");

// A clipping window that scrolls up and down. Its Content hangs from its top edge and is as wide.
ScrollView &Scroller(Host parent, const Place &place, float contentHeight);
} // namespace gw::widget
