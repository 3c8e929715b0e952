/*
 * Checks in exact points where rectangles end up when anchors, tweens, parents, a world canvas or
 * a layout place them. Changes to a rectangle show at once, while layouts need a `Step` or
 * `Layout::ArrangeAll` before the children are read. Expected values rest on a screen of 1080 by
 * 1920 and on local positions that count from the parent's middle.
 */
#include "engine/ui/Layout.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/UiTweens.h"

namespace gw
{
namespace
{
using Rectangles = UiTest;

TEST_F(Rectangles, AnchoredAndLocalPositionsAreOneAndTheSame)
{
    UiRect &rect = AddRect(*screen, {-40, 30}, {200, 100});
    rect.SetAnchor(anchor::bottomRight);
    rect.SetPivot(anchor::bottomRight);
    EXPECT_THAT(rect.AnchoredPosition(), IsAt(-40, 30));
    // 1080 - 40 - 200 = 840. From the middle, 540 by 960, the same pivot has a local x of 540 - 40
    // = 500, and a local y of 0 is an anchored 960.
    EXPECT_THAT(rect.ScreenArea().min, IsAt(840, 30));

    tween::LocalMove(rect.GetNode(), {500, 0, 0}, 0.1f);
    StepSeconds(0.2f);
    EXPECT_THAT(rect.AnchoredPosition(), IsAt(-40, 960));

    tween::AnchoredMoveY(rect, 0, 0.1f);
    StepSeconds(0.2f);
    EXPECT_THAT(rect.GetNode().LocalPosition(), IsNear({500, -960, 0}));

    tween::AnchoredMove(rect, {0, 500}, 0.1f);
    // Killed before a step has run, the tween must leave the rectangle where it was.
    tween::KillAll(rect.GetNode());
    StepSeconds(0.2f);
    EXPECT_THAT(rect.AnchoredPosition(), IsAt(-40, 0));
}

TEST_F(Rectangles, DescendantsFollowTheirAnchorsWhenARectangleGrows)
{
    UiRect &panel = AddRect(*screen, {0, 0}, {400, 400});
    // While the anchors coincide, -20 is stored as it is; once they stretch, it is what the size
    // adds to the parent's, 600 - 20 = 580. `SetSize` on stretched anchors means the full size
    // instead, so 100 below becomes an extra of 100 - 600 = -500.
    UiRect &lining = AddRect(panel.GetNode(), {0, 0}, {-20, -20});
    lining.SetAnchors(anchor::bottomLeft, anchor::topRight);
    UiRect &badge = AddRect(lining.GetNode(), {-5, -5}, {10, 10});
    badge.SetAnchor(anchor::topRight);

    panel.SetSize({600, 200});
    EXPECT_THAT(lining.Size(), IsAt(580, 180));
    EXPECT_THAT(badge.ScreenArea().max - middle, IsAt(290, 90));

    lining.SetSize({100, 100});
    EXPECT_THAT(lining.ExtraSize(), IsAt(-500, -100));
    EXPECT_THAT(badge.AnchoredPosition(), IsAt(-5, -5));
}

TEST_F(Rectangles, AWorldCanvasIsSeenAndTappedThroughTheCamera)
{
    Node &sign = Node::Create("Sign");
    sign.SetPosition({1, 0, -2});
    Canvas::AddToWorld(sign, {800, 400}, 0.02f);
    Button &button = AddButton(sign, {0, 50});

    // A canvas point is 0.02 units, or 2 screen points. The button's -100 to 100 becomes -200 to
    // 200, and the sign's x of 1 shifts that by 100.
    EXPECT_THAT(button.Rect().ScreenArea().min - middle, IsAt(-100, -200));
    EXPECT_THAT(button.Rect().ScreenArea().max - middle, IsAt(300, 0));
    Tap(middle + Vec2(295, -5));
    Tap(middle + Vec2(305, -5));
    EXPECT_EQ(clicks, 1);
}

class Layouts : public UiTest
{
protected:
    Layouts() : box(AddRect(*screen, {0, 0}, {600, 400}).GetNode())
    {
        for (const float width : {100, 200, 100})
            AddRect(box, {0, 0}, {width, 100});
    }

    Vec2 Child(int index) const { return Vec2(box.Child(index).LocalPosition()); }

    Node &box;
};

TEST_F(Layouts, ARowClosesUpWhenItsChildrenChangeAndLeavesThemAloneOtherwise)
{
    box.Add<RowLayout>().SetSpacing({10, 0});
    Step();
    // The row is 100 + 10 + 200 + 10 + 100 = 420 long and starts at -210, so the first centre is
    // at -160. Without the middle child it is 210 long, which gives -55.
    EXPECT_THAT(Child(0), IsAt(-160, 0));
    EXPECT_THAT(Child(2), IsAt(160, 0));

    box.Child(0).SetLocalPosition({1, 2, 0});
    Step();
    EXPECT_THAT(Child(0), IsAt(1, 2));

    box.Child(1).SetActive(false);
    Step();
    EXPECT_THAT(Child(0), IsAt(-55, 0));
}

TEST_F(Layouts, AColumnRunsDownwardPackedOrInEqualShares)
{
    auto &column = box.Add<ColumnLayout>();
    column.SetAlignment(anchor::topLeft);
    Layout::ArrangeAll();
    EXPECT_THAT(Child(0), IsAt(-250, 150));
    EXPECT_THAT(Child(1), IsAt(-200, 50));

    box.Get<UiRect>()->SetSize({600, 900});
    column.SetSpread(LineLayout::Spread::EqualShares).SetAlignment(anchor::bottom);
    Layout::ArrangeAll();
    // Three shares of 300 split the height of 900. The top one spans 150 to 450, and a child 100
    // high at its bottom is centred at 200.
    EXPECT_THAT(Child(0), IsAt(0, 200));
    EXPECT_THAT(Child(2), IsAt(0, -400));
}

TEST_F(Layouts, AGridSizesItsCellsWrapsAndSettlesTheLayoutsInsideIt)
{
    Node &inner = box.Child(0);
    inner.Add<RowLayout>().SetAlignment(anchor::left);
    UiRect &icon = AddRect(inner, {0, 0}, {20, 20});
    box.Add<GridLayout>().SetCellSize({290, 150}).SetSpacing({20, 10});
    Layout::ArrangeAll();

    EXPECT_THAT(Child(0), IsAt(-155, 80));
    EXPECT_THAT(Child(1), IsAt(155, 80));
    EXPECT_THAT(Child(2), IsAt(0, -80));
    // The grid must widen the inner row to 290 before the row places its icon: -145 + 10 = -135.
    // Its old width of 100 would give -40.
    EXPECT_THAT(icon.AnchoredPosition(), IsAt(-135, 0));
}
} // namespace
} // namespace gw
