/*
 * Plays taps, drags, wheel turns and a loss of focus into buttons and a scroll view, and judges
 * them by the shared click counter and the position of the content. In the scroll tests the button
 * lies on the content, so one press may end as a click, a scroll or a caught glide, and the two
 * controls have to agree on which.
 */
#include "engine/core/Clock.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiTest.h"

namespace gw
{
namespace
{
using Buttons = UiTest;

TEST_F(Buttons, AClickNeedsAPressAndAReleaseOnAButtonThatIsUsableThroughout)
{
    Button &button = AddButton(*screen);
    const Vec2 outside = middle + Vec2(300, 0);
    Drag(middle, outside);
    Drag(outside, middle);

    // The order matters. The second entry leaves the button disabled, so the third presses it in
    // that state and enables it before the release; the fourth then presses a usable button and
    // hides it.
    const std::function<void()> mishaps[] = {
        [&] { platform.Send({PlatformEvent::Kind::FocusLost}); },
        [&] { button.SetInteractable(false); },
        [&] { button.SetInteractable(true); },
        [&] { button.GetNode().SetActive(false); },
    };
    for (const auto &mishap : mishaps)
    {
        DragAndHold(middle, middle);
        mishap();
        Drop();
        Step();
        EXPECT_FALSE(button.LooksPressed());
    }
    EXPECT_EQ(clicks, 0);

    button.GetNode().SetActive(true);
    // Sliding 60 points stays within the button's half width of 100, so this still counts as a
    // click.
    Drag(middle, middle + Vec2(60, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, WhatIsDrawnOnTopTakesTheTap)
{
    Button &button = AddButton(*screen);
    AddImage(button.GetNode()).TakesPointer = true;
    Tap(button);
    EXPECT_EQ(clicks, 1) << "a picture on the button is part of it";

    Image &blocker = AddImage(*screen);
    blocker.TakesPointer = true;
    blocker.SetAlpha(0);
    Tap(button);
    EXPECT_EQ(clicks, 1);

    button.GetNode().Add<Canvas>(CanvasSpace::Screen).SetOrder(1);
    Tap(button);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Buttons, OneThatIsScaledToNothingOrBeyondTheScreenCannotBeHit)
{
    AddButton(*screen).GetNode().SetLocalScale(0);
    Tap(middle);
    // Centred 700 left of the middle, this button ends at -600, while the screen's edge is at
    // -540.
    Tap(AddButton(*screen, {-700, 0}));
    EXPECT_EQ(clicks, 0);
}

// A window 400 high on content 1000 high, with a button in the middle of the window.
class Scrolling : public UiTest
{
protected:
    Scrolling()
    {
        Image &window = AddImage(*screen, {0, 0}, {400, 400});
        window.TakesPointer = true;
        window.GetNode().Add<ClipMask>();
        view = window.GetNode().Add<ScrollView>();
        view->Viewport = window.Rect();
        view->Content = AddRect(window.GetNode(), {0, 0}, {400, 1000});
        // With anchor and pivot both at the top, the anchored y is the distance scrolled, from 0
        // to 1000 - 400 = 600.
        view->Content->SetAnchor(anchor::top);
        view->Content->SetPivot(anchor::top);
        button = AddButton(view->Content->GetNode());
        button->Rect().SetAnchor(anchor::top);
        button->Rect().SetAnchoredY(-200);
    }

    float Scrolled() const { return view->Content->AnchoredPosition().y; }

    Ref<ScrollView> view;
    Ref<Button> button;
};

TEST_F(Scrolling, ADragFromAButtonScrollsInsteadOfClickingUnlessTheViewIsDisabled)
{
    DragAndHold(middle, middle + Vec2(40, 150));
    EXPECT_FALSE(button->LooksPressed());
    // Holding still before the release keeps the drag from turning into a glide, so the content
    // rests at 150. That is a quarter of 600, and the position counts down from 1 at the top,
    // hence 0.75.
    StepSeconds(0.5f);
    Drop();
    StepSeconds(0.5f);
    EXPECT_THAT(view->Content->AnchoredPosition(), IsAt(0, 150));
    EXPECT_FLOAT_EQ(view->VerticalPosition(), 0.75f);
    EXPECT_EQ(clicks, 0);

    view->SetVerticalPosition(1);
    view->SetEnabled(false);
    Drag(middle, middle + Vec2(0, 30));
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Scrolling, AFlickGlidesToTheEndEvenWhileTheGameIsFrozen)
{
    Clock::SetTimeScale(0);
    Drag(middle, middle + Vec2(0, 300));
    EXPECT_LT(Scrolled(), 400);
    StepSeconds(2);
    EXPECT_EQ(Scrolled(), 600);
}

TEST_F(Scrolling, APressCatchesAGlideWithoutClicking)
{
    Drag(middle, middle + Vec2(0, 60));
    Tap(*button);
    const float caughtAt = Scrolled();
    StepSeconds(1);
    EXPECT_EQ(Scrolled(), caughtAt);
    EXPECT_EQ(clicks, 0);

    Tap(*button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Scrolling, TheWheelScrollsWithinTheEndsAndWhatIsOutOfSightTakesNoTaps)
{
    platform.TurnWheel(middle, 1);
    platform.TurnWheel(middle, 1);
    Step();
    EXPECT_EQ(Scrolled(), 0);

    platform.TurnWheel(middle, -3);
    Step();
    // The button's lower edge is 250 below the content's top. Scrolled further than that, it lies
    // wholly above the window but still on the screen, so being clipped has to keep the tap away.
    EXPECT_GT(Scrolled(), 250);
    Tap(*button);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Scrolling, ContentThatFitsStaysAtTheTop)
{
    // Content of 300 in a window of 400 leaves no distance to scroll, so neither a set position
    // nor a drag may move it.
    view->Content->SetSize({400, 300});
    view->SetVerticalPosition(0);
    Drag(middle, middle + Vec2(0, -100));
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_EQ(view->VerticalPosition(), 1);
}
} // namespace
} // namespace gw
