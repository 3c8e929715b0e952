/*
 * Lays out short texts in given styles and boxes and checks the letters, line counts, sizes and
 * pen positions that come back. The wrapping and alignment tests first measure a sample text and
 * derive their box or expected positions from it, not from fixed letter widths.
 */
#include "engine/render/TextLayout.h"
#include "support/DrawingTest.h"

namespace gw
{
namespace
{
using namespace testing;

using Text = DrawingTest;

std::vector<std::optional<Color>> ColorsOf(std::string_view text)
{
    const TextLayout layout(text, {}, Vec2(0));
    std::vector<std::optional<Color>> found;
    for (const TextLayout::Letter &letter : layout.Letters())
        found.push_back(letter.color);
    return found;
}

TEST_F(Text, ColorTagsNestAndBrokenOnesShowAsTheyStand)
{
    // The last two digits are alpha, so × is fully transparent green. Each closing tag returns to
    // the color around it, and × counts as one letter although it takes two bytes.
    EXPECT_THAT(
        ColorsOf("a<color=#FF0000>b <color=#00ff0000>×</color>d</color>e</color>"),
        ElementsAre(std::nullopt, colors::red, colors::green.WithAlpha(0), colors::red, std::nullopt));
    for (const std::string_view broken :
         {"<color=#F00>", "<color=#FF0000", "<color=#", "1<2", "\x80\xff\xe2"})
        EXPECT_THAT(ColorsOf(broken), AllOf(SizeIs(broken.size()), Each(std::nullopt))) << broken;
}

TEST_F(Text, WrapsBetweenWordsAndNeverInsideOne)
{
    const float width = TextLayout("all hands", {}, Vec2(0)).Size().x;
    const auto lines = [](std::string_view text, float boxWidth, bool wraps) {
        return TextLayout(text, {.wraps = wraps}, {boxWidth, 0}).LineCount();
    };
    EXPECT_EQ(lines("all hands on deck", width + 1, true), 2);
    // No word fits a width of 1, so each of the four takes a line of its own, uncut.
    EXPECT_EQ(lines("all hands on deck", 1, true), 4);
    EXPECT_EQ(lines("all hands\n\non deck", 1, false), 3);
    EXPECT_EQ(lines("", 1, true), 0);
}

TEST_F(Text, ShrinksToFitButNotBelowItsMinimum)
{
    const TextStyle style{.size = 80, .minSize = 30};
    EXPECT_EQ(TextLayout("Ahoy", style, {900, 100}).Style().size, 80);
    // The lower bound shows that shrinking stops close to the box width.
    EXPECT_THAT(TextLayout("Ahoy there", style, {300, 100}).Size().x, AllOf(Le(300), Gt(280)));
    EXPECT_EQ(TextLayout("Ahoy there", style, {10, 100}).Style().size, 30);
}

TEST_F(Text, AlignsInItsBox)
{
    const Vec2 box(600, 400);
    const auto start = [&](TextAlign align, TextAnchor anchor) {
        return Vec3(TextLayout("H", {.align = align, .anchor = anchor}, box).Letters().at(0).pen, 0);
    };
    // Center and Middle shift the letter by half of this, Right and Top by all of it.
    const Vec3 spare(box - TextLayout("H", {}, box).Size(), 0);
    const Vec3 bottomLeft = start(TextAlign::Left, TextAnchor::Bottom);
    EXPECT_THAT(bottomLeft, IsNear(Vec3(0), 12));
    EXPECT_THAT(start(TextAlign::Center, TextAnchor::Middle), IsNear(bottomLeft + spare / 2.0f));
    EXPECT_THAT(start(TextAlign::Right, TextAnchor::Top), IsNear(bottomLeft + spare));
}
} // namespace
} // namespace gw
