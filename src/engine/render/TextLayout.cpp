/*
 * Turns tagged UTF-8 text into letters with pen positions in a box. The text is parsed once into
 * characters whose steps are in ems, so a change of size needs new line breaks but no new parse.
 * Lines are broken, measured and, if the style allows, shrunk and broken again until they fit.
 * Only then are the ems multiplied by the final size to place each letter.
 */
#include "engine/render/TextLayout.h"

#include "engine/assets/Atlas.h"

#include <bit>
#include <charconv>
#include <limits>
#include <span>

namespace gw
{
namespace
{
// Outlined letters need a little more air than the typeface gives them.
constexpr float spacingPerOutline = 0.2f;

struct Character
{
    char32_t code = 0;
    const Glyph *glyph = nullptr;
    std::optional<Color> color;
    // To the next character, in ems.
    float step = 0;
};

// Its characters are a view into the parsed list, which must outlive the line.
struct Line
{
    std::span<const Character> characters;
    // In ems.
    float width = 0;
};

// Needs text that is not empty, and takes at least one byte, so the parse always moves on. The
// leading ones of the first byte give the length: for C3 A9 that is 2, and 3 << 6 | 0x29 gives E9.
// A byte that is no continuation ends the sequence early and is left for the next call.
char32_t TakeCodePoint(std::string_view &text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    const int length = std::countl_one(lead);
    char32_t code = lead & (0x7f >> length);
    text.remove_prefix(1);
    for (int i = 1; i < length && !text.empty() && (text.front() & 0xc0) == 0x80; ++i, text.remove_prefix(1))
        code = code << 6 | (text.front() & 0x3f);
    return code;
}

// Anything that is not a well-formed tag is left to be shown as it stands.
bool TakeTag(std::string_view &text, std::vector<Color> &open)
{
    constexpr std::string_view opening = "<color=#";
    constexpr std::string_view closing = "</color>";
    if (text.starts_with(closing))
    {
        text.remove_prefix(closing.size());
        // A closing tag without an open one is still swallowed, and changes no colour.
        if (!open.empty())
            open.pop_back();
        return true;
    }
    if (!text.starts_with(opening))
        return false;

    const std::string_view rest = text.substr(opening.size());
    unsigned value = 0;
    const std::size_t digits =
        std::from_chars(rest.data(), rest.data() + rest.size(), value, 16).ptr - rest.data();
    // The count is checked, not the error code: a number too long for `value` still has all its
    // digits counted, and so is refused here.
    if ((digits != 6 && digits != 8) || !rest.substr(digits).starts_with('>'))
        return false;
    // With eight digits the last two are the opacity: 80 gives 128 / 255, about 0.5.
    open.push_back(digits == 6 ? Color::Hex(value) : Color::Hex(value >> 8, (value & 255) / 255.0f));
    text = rest.substr(digits + 1);
    return true;
}

std::vector<Character> Parse(std::string_view text, const Font &font, float spacing)
{
    std::vector<Character> characters;
    // A character takes at least one byte, so the byte count is enough room.
    characters.reserve(text.size());
    std::vector<Color> open;
    while (!text.empty())
    {
        if (TakeTag(text, open))
            continue;
        const char32_t code = TakeCodePoint(text);
        // Kerning depends on the pair, so a step is completed when the next character is known.
        // The last character keeps its bare advance.
        if (!characters.empty())
            characters.back().step += characters.back().glyph->KerningBefore(code) + spacing;
        const Glyph &glyph = font.GlyphOf(code);
        characters.push_back(
            {code, &glyph, open.empty() ? std::nullopt : std::optional(open.back()), glyph.advance});
    }
    return characters;
}

// A word that is wider than `maxWidth` stays whole.
Line FirstLine(std::span<const Character> characters, float maxWidth)
{
    std::optional<Line> atLastSpace;
    float width = 0;
    std::size_t count = 0;
    for (; count < characters.size() && characters[count].code != '\n'; ++count)
    {
        // Noted before the space's own step is added, so the line's width leaves the space out.
        // With steps of 1 and a limit of 4, "ab cd" breaks at the fifth character and returns "ab"
        // with width 2.
        if (characters[count].code == ' ')
            atLastSpace = {characters.first(count), width};
        width += characters[count].step;
        if (width > maxWidth && atLastSpace)
            return *atLastSpace;
    }
    return {characters.first(count), width};
}

std::vector<Line> BreakLines(std::span<const Character> characters, const TextStyle &style, float boxWidth)
{
    // The box is converted to ems, less the outline on both sides: 480 units at size 48 with an
    // outline of 0.1 leave 9.8.
    const float maxWidth =
        style.wraps ? boxWidth / style.size - 2 * style.outline : std::numeric_limits<float>::infinity();
    std::vector<Line> lines;
    while (!characters.empty())
    {
        lines.push_back(FirstLine(characters, maxWidth));
        // The extra one skips the space or newline that ended the line, and also gets past an
        // empty line. The clamp covers the last line, which has nothing after it.
        characters = characters.subspan(std::min(lines.back().characters.size() + 1, characters.size()));
    }
    return lines;
}

// Each line counts as one em high, with its capitals in the middle.
Vec2 Measure(const std::vector<Line> &lines, const TextStyle &style)
{
    if (lines.empty())
        return Vec2(0);
    const float widest = std::ranges::max(lines, {}, &Line::width).width;
    return Vec2(widest + 2 * style.outline, 1 + (lines.size() - 1) * style.lineHeight) * style.size;
}

bool Fits(Vec2 size, Vec2 box)
{
    // Leaves room for float error where a line fills the box exactly.
    constexpr float rounding = 1.0001f;
    return size.x <= box.x * rounding && size.y <= box.y * rounding;
}

// The share of the spare room that goes before the text.
template <class Alignment>
float LeadingShare(Alignment alignment)
{
    // Relies on the order of the enumerators: 0, 1 and 2 become 0, 0.5 and 1.
    return static_cast<int>(alignment) / 2.0f;
}
} // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle &style, Vec2 boxSize) : _style(style)
{
    constexpr float shrinkStep = 0.96f;
    const Font &font = Atlas::Current().GetFont();
    const std::vector<Character> characters = Parse(text, font, style.outline * spacingPerOutline);
    std::vector<Line> lines = BreakLines(characters, _style, boxSize.x);
    // The size drops by 4% a round and is held at `minSize`, which ends the loop even if the text
    // still does not fit.
    while (style.minSize > 0 && _style.size > style.minSize && !Fits(Measure(lines, _style), boxSize))
    {
        _style.size = std::max(_style.size * shrinkStep, style.minSize);
        lines = BreakLines(characters, _style, boxSize.x);
    }
    _size = Measure(lines, _style);
    _lineCount = static_cast<int>(lines.size());

    const float em = _style.size;
    const float rim = style.outline * em;
    const float top = boxSize.y - (boxSize.y - _size.y) * LeadingShare(style.anchor);
    // Y runs upward. With capitals 0.7 em high the first baseline lies 0.85 em below the top,
    // which centres them in their line.
    Vec2 pen(0, top - (1 + font.CapitalHeight()) / 2 * em);
    _letters.reserve(characters.size());
    for (const Line &line : lines)
    {
        // The spare room is negative for a line that is too wide, so a centred one sticks out
        // equally on both sides.
        pen.x = rim + (boxSize.x - 2 * rim - line.width * em) * LeadingShare(style.align);
        for (const Character &character : line.characters)
        {
            if (character.code != ' ')
                _letters.push_back({character.glyph, pen, character.color});
            pen.x += character.step * em;
        }
        pen.y -= style.lineHeight * em;
    }
}
} // namespace gw
