#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string_view>
#include <vector>

namespace gw
{
struct Glyph;

enum class TextAlign
{
    Left,
    Center,
    Right
};

enum class TextAnchor
{
    Top,
    Middle,
    Bottom
};

struct TextStyle
{
    // The em, in the units of the box. A capital is about 0.7 of it high.
    float size = 48;
    // When above 0, text that does not fit its box shrinks, but no further than this.
    float minSize = 0;
    TextAlign align = TextAlign::Center;
    TextAnchor anchor = TextAnchor::Middle;
    // Breaks lines between words at the width of the box.
    bool wraps = false;
    // In ems, like the next two. At most 0.17; 0 for none.
    float outline = 0.1f;
    // How far the outline is shifted down, which makes the letters look thick.
    float drop = 0.025f;
    float lineHeight = 1.15f;
    Color outlineColor = Color::Hex(0x14233c);

    bool operator==(const TextStyle &) const = default;
};

// UTF-8 text, set in a box and ready to be painted. "\n" starts a line, and <color=#RRGGBB> or
// <color=#RRGGBBAA> colours the letters up to </color>. Lay text out when it changes, not every frame.
class TextLayout
{
public:
    struct Letter
    {
        const Glyph *glyph = nullptr;
        // The pen's place on the baseline, from the bottom left of the box.
        Vec2 pen{0};
        // From a tag; otherwise the letter takes the colour that it is painted with.
        std::optional<Color> color;
    };

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle &style, Vec2 boxSize);

    // With the size that the text ended up at.
    const TextStyle &Style() const { return _style; }
    // The room that the text takes, outline included; it may exceed the box.
    Vec2 Size() const { return _size; }
    int LineCount() const { return _lineCount; }
    // Without spaces.
    const std::vector<Letter> &Letters() const { return _letters; }

private:
    TextStyle _style;
    Vec2 _size{0};
    int _lineCount = 0;
    std::vector<Letter> _letters;
};
} // namespace gw
