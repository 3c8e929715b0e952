/*
 * Tests snapping a scroll view to a row and counting up in a label, checking the values on the way
 * as well as the end.
 */
#include "engine/core/Clock.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "support/EngineTest.h"
#include "toolkit/ScrollViewExtensions.h"
#include "toolkit/TweenTextExtensions.h"

namespace gw
{
namespace
{
using InterfaceUtilities = EngineTest;

TEST_F(InterfaceUtilities, SnappingBringsARowToTheTopButStopsAtTheContentsEnd)
{
    Node &list = Node::Create("list");
    UiRect &viewport = UiRect::Of(list);
    viewport.SetSize({100, 300});
    Node &rows = list.AddChild("rows");
    UiRect &content = UiRect::Of(rows);
    content.SetAnchor(anchor::top);
    content.SetPivot(anchor::top);
    content.SetSize({100, 1000});
    rows.Add<ColumnLayout>();
    for (int i = 0; i < 10; ++i)
        UiRect::Of(rows.AddChild("row"));
    ScrollView &scroller = list.Add<ScrollView>();
    scroller.Viewport = viewport;
    scroller.Content = content;

    ScrollViewExtensions::SnapTo(scroller, rows.Child(3), {0, -50}, false);
    EXPECT_NEAR(content.AnchoredPosition().y, 300, 0.01f);

    // Game time stands still here, so the animated snap must run on real time. The content is 1000
    // high in a viewport of 300, so it can move by 700 at most.
    Clock::SetTimeScale(0);
    ScrollViewExtensions::SnapTo(scroller, rows.Child(9), {0, -50}, true);
    StepSeconds(0.2f);
    EXPECT_NEAR(content.AnchoredPosition().y, 650, 0.1f);
    StepSeconds(0.3f);
    EXPECT_NEAR(content.AnchoredPosition().y, 700, 0.01f);
}

TEST_F(InterfaceUtilities, ACounterRoundsHalvesToEvenAndEndsOnItsGoal)
{
    // Four frames of 0.0625 make up the 0.25 seconds. The values are 2.5, 5, 7.5 and 10, and
    // halves go to the even neighbour, giving 2 and 8. The fifth frame checks that the goal stays.
    platform.frameSeconds = 0.0625f;
    Label &label = Node::Create("score").Add<Label>();
    TweenTextExtensions::TweenTextCounter(label, 0, 10, 0.25f, Ease::Linear);
    for (const char *shown : {"2", "5", "8", "10", "10"})
    {
        Step();
        EXPECT_EQ(label.Text(), shown);
    }
}
} // namespace
} // namespace gw
