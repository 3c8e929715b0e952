/*
 * Drives the platform's pointer and keys and checks which handlers hear of it, and in what order.
 * Things made by Put write their name and what happened into the shared list heard, which the
 * tests compare after stepping frames. Platform events are only queued until a Step hands them to
 * Input.
 */
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/ui/UiTest.h"

namespace gw
{
namespace
{
using namespace testing;
using Kind = PlatformEvent::Kind;

// Reports what the pointer does to it.
class Cell : public Component, public PressHandler, public ClickHandler
{
public:
    // Must be set before the pointer reaches the cell, since the handlers call it unchecked; Put
    // does so.
    std::function<void(const std::string &)> report;

    void OnPointerPress(const PointerEvent &) override { report("press"); }
    void OnPointerClick(const PointerEvent &) override { report("click"); }
};

class Item : public Cell, public DragHandler
{
public:
    // Where the drag began and ended, stored before the report so that a reporting function can
    // already read them.
    Vec2 grabbedAt{0}, droppedAt{0};

    void OnBeginDrag(const PointerEvent &pointer) override
    {
        grabbedAt = pointer.position;
        report("begin");
    }
    void OnDrag(const PointerEvent &) override { report("drag"); }
    void OnEndDrag(const PointerEvent &pointer) override
    {
        droppedAt = pointer.position;
        report("end");
    }
};

// Polls Input in its update, as game code does, to show how polling and handlers are ordered
// within a frame.
class PressWatcher : public Component
{
public:
    std::function<void()> onPress;

    void OnUpdate() override
    {
        if (Input::PointerPressed())
            onPress();
    }
};

class PointerInput : public UiTest
{
protected:
    // Makes a thin flat box that the pointer can hit. The height decides which of several things
    // at the same spot is on top.
    template <class T>
    T &Put(const std::string &name, float height = 0)
    {
        Node &node = Node::Create(name);
        node.SetPosition({0, height, 0});
        node.Add<Collider>(Shape::Box({1, 0.1f, 1}));
        T &thing = node.Add<T>();
        thing.report = [this, name](const std::string &what) { heard.push_back(name + " " + what); };
        return thing;
    }

    // Leaves the pointer held down at aside, with an Item at the middle in mid-drag. The list is
    // cleared so that a test sees only what follows.
    void BeginDragging()
    {
        platform.Press(middle);
        platform.MovePointer(aside);
        Step(2);
        heard.clear();
    }

    const Vec2 aside = middle + Vec2(300, 0);
    std::vector<std::string> heard;
};

TEST_F(PointerInput, QuickTapsAreSpreadOverFramesAndUpdatesSeeEachPressBeforeItsHandler)
{
    Put<Cell>("cell");
    Node::Create("Watcher").Add<PressWatcher>().onPress = [&] { heard.push_back("update"); };
    platform.Tap(middle);
    // Both taps are queued before any frame runs, and nothing lies under the second, so only the
    // watcher notices it.
    platform.Tap(aside);

    Step();
    EXPECT_THAT(heard, ElementsAre("update", "cell press"));
    // The second tap has not moved the pointer yet: the first is still being played out.
    EXPECT_EQ(Input::PointerPosition(), middle);
    Step(4);
    EXPECT_THAT(heard, ElementsAre("update", "cell press", "cell click", "update"));
}

TEST_F(PointerInput, KeysCountForOneFrame)
{
    platform.TypeKey('1');
    Step();
    EXPECT_TRUE(Input::KeyPressed('1') && Input::KeyReleased('1'));
    EXPECT_FALSE(Input::KeyPressed('2'));
    Step();
    EXPECT_FALSE(Input::KeyPressed('1') || Input::KeyReleased('1'));
}

TEST_F(PointerInput, ItGoesToTheInterfaceThenAnItemThenACellAndThroughEverythingElse)
{
    // The disabled roof is the highest and still has its collider, yet it must neither hear the
    // tap nor block it.
    Put<Cell>("roof", 2).SetEnabled(false);
    Put<Cell>("cell", 1);
    Item &item = Put<Item>("item");
    Image &panel = AddImage(*screen);
    panel.TakesPointer = true;

    // The panel swallows this tap. The next goes to the item although the cell lies above it, and
    // the third to the cell once the item's collider is off.
    Tap(middle);
    EXPECT_TRUE(Input::IsPointerOverInterface());
    panel.TakesPointer = false;
    EXPECT_FALSE(Input::IsPointerOverInterface());
    Tap(middle);
    item.GetNode().Get<Collider>()->SetEnabled(false);
    Tap(middle);
    // This lands just beside the cell, so it adds nothing to the list.
    Tap(middle + Vec2(51, 0));

    EXPECT_THAT(heard, ElementsAre("item press", "item click", "cell press", "cell click"));
}

TEST_F(PointerInput, ATremblingTapClicksAndALongerMoveDragsFromWhereItWasPressed)
{
    Item &item = Put<Item>("item");
    // A move of (5, 5) is about 7 long and still counts as a tap; the 30 below is a drag.
    Drag(middle, middle + Vec2(5, 5));
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("item press", "item click"));

    platform.Press(middle);
    // The release comes with no move before it, so the whole drag must be made up from the press
    // and the release: it begins at the first and ends at the second, and no click follows.
    platform.Release(middle + Vec2(30, 0));
    Step(3);
    EXPECT_THAT(heard, ElementsAre("item press", "item begin", "item drag", "item end"));
    EXPECT_EQ(item.grabbedAt, middle);
    EXPECT_EQ(item.droppedAt, middle + Vec2(30, 0));
}

TEST_F(PointerInput, ADragGetsExactlyOneEndWhateverInterruptsIt)
{
    Item &item = Put<Item>("item");
    // Switching the item off has to stay last, as it is not switched on again and the next
    // BeginDragging would find nothing to press.
    const std::function<void()> interruptions[] = {
        [&] { platform.Send({Kind::FocusLost}); },
        [&] { platform.Press(aside); },
        [&] {
            platform.Send({Kind::Paused});
            Step();
            platform.Send({Kind::Resumed});
        },
        [&] { item.GetNode().SetActive(false); },
    };
    for (const auto &interrupt : interruptions)
    {
        BeginDragging();
        interrupt();
        Step(2);
        EXPECT_THAT(heard, ElementsAre("item end"));
        // Letting go after the interruption must not end the drag a second time.
        Drop();
        EXPECT_THAT(heard, ElementsAre("item end"));
    }
}

TEST_F(PointerInput, WithoutMultiTouchASecondPressIsIgnored)
{
    Put<Item>("item");
    Input::SetMultiTouchEnabled(false);
    BeginDragging();
    // This press falls right on the item, so an empty list shows both that no new press was
    // reported and that the drag was not ended.
    platform.Press(middle);
    Step(2);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(PointerInput, AHandlerThatDestroysItselfHearsNoMore)
{
    for (const std::string fatal : {"press", "begin", "drag", "end"})
    {
        // A new item is needed in each round, because the last one destroyed itself.
        Item &item = Put<Item>("item");
        item.report = [&](const std::string &what) {
            heard.push_back(what);
            if (what == fatal)
                item.GetNode().Destroy();
        };
        Drag(middle, aside);
        // The fatal report must be the last one, though the gesture itself goes on: after "press",
        // for example, no "begin" may follow.
        EXPECT_EQ(heard.back(), fatal);
        EXPECT_EQ(std::ranges::count(std::exchange(heard, {}), fatal), 1);
    }
}

TEST_F(PointerInput, AHandlerThatThrowsIsLoggedAndTheGestureGoesOn)
{
    Put<Cell>("cell").report = [](const std::string &what) { throw std::runtime_error(what); };
    Tap(middle);
    // The click still arrives after the press has thrown, and both messages end up in the log.
    EXPECT_THAT(TakeErrors(), ElementsAre("press", "click"));
}
} // namespace
} // namespace gw
