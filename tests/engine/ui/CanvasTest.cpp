/*
 * Checks what the UI hands to the display by measuring the triangles of a frame instead of
 * trusting the widgets' own fields. The fixture registers itself as the platform's display, so
 * stepping leaves the latest draw list in `frame`, and the helpers read it in points from the
 * middle of the screen. `PaintedArea` takes a step first, while `PaintedSurface` and direct reads
 * of `frame` use whatever frame came last.
 */
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/GroupAlpha.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTest.h"

#include <glm/common.hpp>

namespace gw
{
namespace
{
class Painting : public UiTest, public Display
{
protected:
    Painting() { platform.display = this; }

    void Show(const DrawList &shown) override { frame = shown; }

    // The rectangle around the next frame's triangles, measured from the middle of the screen.
    Area PaintedArea()
    {
        Step();
        // Starts inside out, beyond any point on the screen, so the first vertex replaces both
        // corners. A frame without vertices returns it that way.
        Area area{screenSize, -screenSize};
        for (const Vertex &vertex : frame.vertices)
            area = {glm::min(area.min, PointOf(vertex)), glm::max(area.max, PointOf(vertex))};
        return area;
    }

    float PaintedSurface() const
    {
        float surface = 0;
        for (std::size_t i = 0; i < frame.indices.size(); i += 3)
        {
            const auto corner = [&](std::size_t n) { return PointOf(frame.vertices[frame.indices[i + n]]); };
            const Vec2 a = corner(1) - corner(0), b = corner(2) - corner(0);
            // Half the cross product of two edges is the triangle's area. `abs` makes the winding
            // irrelevant, and triangles lying over each other count twice.
            surface += std::abs(a.x * b.y - a.y * b.x) / 2;
        }
        return surface;
    }

    Vec2 PointOf(const Vertex &vertex) const { return Vec2(vertex.x, vertex.y) - middle; }

    DrawList frame;
};

TEST_F(Painting, AnImageShowsItsFilledPart)
{
    // The image is 200 by 100, so it spans -100 to 100 and -50 to 50. Clockwise, 0.375 covers the
    // upper right quarter (5000) and half of the lower right one (2500), hence 7500. An amount of
    // 7 counts as 1.
    const struct
    {
        const char *sprite;
        ImageFit fit;
        FillDirection direction;
        float amount;
        Area area;
        float surface;
    } cases[] = {
        {"ui/icon_coin", ImageFit::Stretch, FillDirection::Right, 0.25f, {{-100, -50}, {-50, 50}}, 5000},
        {"ui/inset", ImageFit::Stretch, FillDirection::Left, 0.25f, {{50, -50}, {100, 50}}, 5000},
        {"ui/icon_coin", ImageFit::Stretch, FillDirection::Up, 0.75f, {{-100, -50}, {100, 25}}, 15000},
        {"ui/icon_coin", ImageFit::KeepAspect, FillDirection::Down, 0.5f, {{-50, 0}, {50, 50}}, 5000},
        {"ui/icon_coin", ImageFit::Stretch, FillDirection::Clockwise, 0.375f, {{0, -50}, {100, 50}}, 7500},
        {"ui/icon_coin", ImageFit::Stretch, FillDirection::Right, 7, {{-100, -50}, {100, 50}}, 20000},
    };
    Image &image = AddImage(*screen);
    for (const auto &each : cases)
    {
        SCOPED_TRACE(&each - cases);
        image.SetSprite(Sprite::Get(each.sprite));
        image.Fit = each.fit;
        image.FillsTo = each.direction;
        image.SetFillAmount(each.amount);
        const Area area = PaintedArea();
        EXPECT_THAT(area.min, IsAt(each.area.min.x, each.area.min.y));
        EXPECT_THAT(area.max, IsAt(each.area.max.x, each.area.max.y));
        EXPECT_NEAR(PaintedSurface(), each.surface, 1);
    }

    image.SetFillAmount(std::nanf(""));
    EXPECT_EQ(image.FillAmount(), 0);
}

TEST_F(Painting, GroupsAndMasksReachOnlyWhatIsUnderThem)
{
    Node &window = AddRect(*screen, {0, 0}, {50, 50}).GetNode();
    window.Add<ClipMask>();
    window.Add<GroupAlpha>().SetAlpha(0.5f);
    AddImage(window).GetNode().Add<GroupAlpha>().SetAlpha(0.4f);
    AddImage(*screen, {0, 300});
    Step();

    EXPECT_NEAR(PaintedSurface(), 50 * 50 + 200 * 100, 1);
    // Alphas multiply down the tree: 0.5 * 0.4 * 255 = 51. The window's picture is drawn first and
    // owns the front vertex; the later sibling, outside both groups, owns the back one.
    EXPECT_NEAR(frame.vertices.front().tint[3], 51, 1);
    EXPECT_EQ(frame.vertices.back().tint[3], 255);
}

TEST_F(Painting, AButtonSinksAndDimsWithoutItsPoseOrColourChanging)
{
    Button &button = AddButton(*screen);
    DragAndHold(middle, middle);
    EXPECT_LT(PaintedArea().Center().y, -3);
    EXPECT_EQ(button.GetNode().LocalScale(), Vec3(1));
    Drop();
    EXPECT_THAT(PaintedArea().max, IsAt(100, 50));

    button.SetInteractable(false);
    Step();
    EXPECT_LT(frame.vertices.front().tint[0], 200);
    EXPECT_EQ(button.GetNode().Get<Image>()->GetColor(), colors::white);
}

TEST_F(Painting, ALabelFollowsItsTextSizeAndRectangle)
{
    UiRect &rect = AddRect(*screen, {0, 0}, {900, 100});
    Label &label = rect.GetNode().Add<Label>("Wave", TextStyle{.size = 40, .minSize = 10});
    const float width = PaintedArea().Size().x;

    label.SetText("Wave 12");
    const float longer = PaintedArea().Size().x;
    EXPECT_GT(longer, width);
    // Twice the size should give about twice the width. The rectangle is still 900 wide here, so
    // the text has room to grow.
    label.SetFontSize(80);
    EXPECT_GT(PaintedArea().Size().x, longer * 1.9f);
    rect.SetSize({100, 100});
    EXPECT_LT(PaintedArea().Size().x, 110);
}
} // namespace
} // namespace gw
