/*
 * Builds interface widgets by stacking a few small steps: Box adds a named child and gives it a
 * rectangle through Put, Picture adds an image to that, and nearly all the rest start from Picture
 * or Text. Places left without a size are filled in by OrSized before the rectangle is set. Images
 * that should stop the pointer pass through Blocking, and those that act as buttons through
 * AsButton or a Button of their own. Heights of finished rectangles are read back to scale icons
 * and captions, so the outer widget has to be placed before its contents.
 */
#include "content/widgets/Widgets.h"

#include "engine/ui/ClipMask.h"
#include "engine/ui/ScrollView.h"

#include <array>

namespace gw::widget
{
namespace
{
// The floor for text that shrinks to fit, and for the number on a bar.
constexpr float smallestText = 30;

std::string InHue(std::string_view family, Hue hue)
{
    // Indexed by the value of Hue, so the order must match that enum: Hue::Gold is 2 and gives
    // "ui/ribbon_gold". A new hue needs its name here.
    constexpr std::array names = {"green", "blue", "gold", "red"};
    return std::string(family) + names[static_cast<std::size_t>(hue)];
}

// Fills in the width and height that a place leaves open.
Place OrSized(Place place, Vec2 size)
{
    // Each axis is judged alone. Where the anchors differ, a size of 0 means an exact stretch over
    // the parent and must stay 0.
    for (int side = 0; side < 2; ++side)
        if (place.size[side] == 0 && place.anchorMin[side] == place.anchorMax[side])
            place.size[side] = size[side];
    return place;
}

// Stretched over the parent, less a margin at each end, and lifted.
Place Between(float left, float right, float lift = 0)
{
    // Filling takes the average margin off both ends, and the shift then makes them unequal.
    // Between(72, 22) is 94 narrower than its parent and moves 25 to the right, which leaves 72 on
    // the left and 22 on the right.
    return Filling((left + right) / 2, 0).Moved((left - right) / 2, lift);
}

Image &Blocking(Image &image)
{
    image.TakesPointer = true;
    return image;
}

Button &AsButton(Image &face)
{
    Button &button = Blocking(face).GetNode().Add<Button>();
    button.Face = face;
    return button;
}
} // namespace

Canvas &ScreenCanvas(std::string name, int order)
{
    return Canvas::AddToScreen(Node::Create(std::move(name)), order);
}

UiRect &Put(Host widget, const Place &place)
{
    UiRect &rect = UiRect::Of(widget.node);
    rect.SetAnchors(place.anchorMin, place.anchorMax);
    rect.SetPivot(place.pivot);
    rect.SetExtraSize(place.size);
    rect.SetAnchoredPosition(place.position);
    return rect;
}

UiRect &Box(Host parent, std::string name, const Place &place)
{
    return Put(parent.node.AddChild(std::move(name)), place);
}

Image &Picture(Host parent, std::string_view sprite, const Place &place, Color tint)
{
    const Sprite art = sprite.empty() ? Sprite() : Sprite::Get(sprite);
    // A picture without a sprite still gets a node name to be found by.
    const std::string name(sprite.empty() ? "Picture" : sprite);
    Image &image = Box(parent, name, OrSized(place, art.Size())).GetNode().Add<Image>(art);
    image.SetColor(tint);
    return image;
}

Image &Icon(Host parent, std::string_view sprite, const Place &place, Color tint)
{
    // The height is settled here, before Picture can take it from the sprite: a place of 88 by 0
    // becomes 88 by 88.
    Image &image = Picture(parent, sprite, OrSized(place, Vec2(place.size.x)), tint);
    image.Fit = ImageFit::KeepAspect;
    return image;
}

Image &Meter(Host parent, std::string_view sprite, const Place &place, FillDirection direction, float amount,
             Color tint)
{
    Image &image = Picture(parent, sprite, place, tint);
    image.FillsTo = direction;
    image.SetFillAmount(amount);
    return image;
}

Image &Panel(Host parent, const Place &place, std::string_view sprite)
{
    return Blocking(Picture(parent, sprite, place));
}

Image &Backdrop(Host parent, float opacity)
{
    // Four times the screen each way, so it still covers everything while its parent is scaled
    // down to a quarter.
    const Vec2 size = screenSize * 4.0f;
    return Named("Backdrop",
                 Blocking(Picture(parent, "", At(0, 0, size.x, size.y), palette::dimmer.WithAlpha(opacity))));
}

Label &Text(Host parent, std::string_view text, const Place &place, const Lettering &lettering)
{
    TextStyle style = lettering.style;
    // The floor does not rise above the style's own size: text of 72 may shrink to 30, while text
    // of 24 stays at 24. A stretched place counts as having a size too.
    if (place.HasSize())
        style.minSize = std::min(style.size, smallestText);
    Label &label = Box(parent, "Text", OrSized(place, {0, style.size})).GetNode().Add<Label>(text, style);
    label.SetColor(lettering.color);
    return label;
}

Label &Ribbon(Host parent, Hue hue, std::string_view title, const Place &place, float textSize)
{
    constexpr float tail = 110;
    constexpr float lift = 12;
    return Text(Picture(parent, InHue("ui/ribbon_", hue), place), title, Between(tail, tail, lift), textSize);
}

Label &Pill(Host parent, std::string_view icon, const Place &place)
{
    Image &pill = Picture(parent, "ui/pill", OrSized(place, {270, 76}));
    Icon(pill, icon, At(26, 0, 88).From(anchor::left));
    return Text(pill, "0", Between(72, 22), 50);
}

Button &PushButton(Host parent, Hue hue, std::string_view caption, const Place &place, std::string_view icon)
{
    constexpr float margin = 26;
    constexpr float iconShare = 0.6f;
    constexpr float captionShare = 0.44f;
    Button &button = AsButton(Picture(parent, InHue("ui/button_", hue), OrSized(place, {420, 150})));
    button.DisabledSprite = Sprite::Get("ui/button_grey");

    // Measured from the placed rectangle, as the place may be stretched and carry no height of its
    // own. At 150 high the icon is 90 and the caption 66.
    const float height = button.Rect().Height();
    const float iconSize = icon.empty() ? 0 : height * iconShare;
    // Alone, the icon sits in the middle. Beside a caption its centre lies 26 + 45 = 71 from the
    // left edge at that height, and the caption's area starts at 116.
    if (!icon.empty())
        Icon(button, icon,
             caption.empty() ? At(0, faceLift, iconSize)
                             : At(margin + iconSize / 2, faceLift, iconSize).From(anchor::left));
    if (!caption.empty())
        Text(Named(std::string(caption), button), caption, Between(margin + iconSize, margin, faceLift),
             height * captionShare);
    return button;
}

Button &PictureButton(Host parent, std::string_view sprite, const Place &place)
{
    return AsButton(Picture(parent, sprite, place));
}

Button &TapArea(Host parent, const Place &place)
{
    // The clear picture is there to catch the pointer. No Face is set, unlike in AsButton.
    return Named("TapArea", Blocking(Picture(parent, "", place, colors::clear))).GetNode().Add<Button>();
}

Bar ValueBar(Host parent, const Place &place, Color color, std::string_view icon)
{
    constexpr float rim = 8;
    constexpr float iconShare = 1.36f;
    constexpr float textShare = 0.66f;
    Image &frame = Picture(parent, "ui/bar_frame", OrSized(place, {400, 56}));
    Image &buffer = Meter(frame, "ui/bar_fill", Filling(rim), FillDirection::Right, 1, palette::barBuffer);
    Image &fill = Meter(frame, "ui/bar_fill", Filling(rim), FillDirection::Right, 1, color);
    // At the default height of 56 the icon is about 76, so it overhangs the bar, and the text
    // about 37. Below a height of roughly 45 the text's floor of 30 takes over.
    const float height = frame.Rect().Height();
    if (!icon.empty())
        Icon(frame, icon, At(0, 0, height * iconShare).From(anchor::left));
    return {frame, buffer, fill,
            Text(frame, "", Filling(rim, 0), std::max(height * textShare, smallestText))};
}

ScrollView &Scroller(Host parent, const Place &place, float contentHeight)
{
    Node &window = Named("Scroller", Blocking(Picture(parent, "", place, colors::clear))).GetNode();
    window.Add<ClipMask>();
    ScrollView &view = window.Add<ScrollView>();
    view.Viewport = view.Rect();
    // With anchors at both top corners and no extra width the content is as wide as the window,
    // and with its pivot at the top the height extends downwards.
    view.Content =
        Box(window, "Content", {Vec2(0), {0, contentHeight}, anchor::topLeft, anchor::topRight, anchor::top});
    return view;
}
} // namespace gw::widget
