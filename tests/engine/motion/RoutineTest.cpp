/*
 * Runs coroutines on a host component and reads their progress from one string of marks. Mark
 * writes a small letter when it starts and the capital once its wait is over, so the string shows
 * both order and how far a routine got. Both chains two routines to test awaiting, stopping and
 * failing across levels.
 */
#include "engine/core/Clock.h"
#include "engine/motion/Tween.h"
#include "support/EngineTest.h"

namespace gw
{
namespace
{
using namespace testing;

class Routines : public EngineTest
{
protected:
    // Notes `mark`, does `action`, waits, and notes the mark in upper case.
    Routine Mark(
        char mark, Wait wait, std::function<void()> action = [] {})
    {
        // The parameters are taken by value and so live in the coroutine's frame: whatever the
        // action captured is let go only when that frame is destroyed.
        marks += mark;
        action();
        co_await wait;
        marks += static_cast<char>(std::toupper(mark));
    }
    Routine Both(Routine first, Routine second)
    {
        co_await first;
        co_await second;
    }
    // A wait that is over before it starts, so the routine should pass it without losing a frame.
    static Wait NoWait()
    {
        return WaitUntil([] { return true; });
    }

    Ref<Component> host = Node::Create("host").Add<Component>();
    std::string marks;
};

TEST_F(Routines, RunToTheirFirstRealWaitAtOnceAndAwaitOneAnother)
{
    const RoutineHandle handle = host->Run(Both(Mark('a', NoWait()), Mark('b', WaitSeconds(0.5f))));
    // The b comes after the A, so a routine handed to another does not start until it is awaited.
    EXPECT_EQ(marks, "aAb");
    // Half a second is 30 frames, so after 29 the routine still waits.
    Step(29);
    EXPECT_TRUE(handle.IsRunning());
    Step();
    EXPECT_EQ(marks, "aAbB");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, FrozenTimeHoldsOnlyWaitsInGameTime)
{
    Clock::SetTimeScale(0);
    host->Run(Mark('g', WaitSeconds(0.1f)));
    host->Run(Mark('r', WaitRealSeconds(0.1f)));
    host->Run(Mark('f', NextFrame()));
    StepSeconds(1);
    // There is no G: its wait is in game time, which stands still. NextFrame and real seconds do
    // pass.
    EXPECT_EQ(marks, "grfFR");
}

TEST_F(Routines, EndedFromInsideTheyGoOnToTheirNextWaitAndNoFurther)
{
    RoutineHandle handle;
    const std::function<void()> ways[] = {[&] { handle.Stop(); }, [&] { host->StopAllRoutines(); },
                                          [&] { host->GetNode().SetActive(false); }};
    for (const auto &end : ways)
    {
        marks.clear();
        // The second routine ends the run from its own action. It still returns from that action,
        // but its wait stops it for good, even though NoWait is already over.
        handle = host->Run(Both(Mark('a', NextFrame()), Mark('b', NoWait(), end)));
        Step(2);
        // Undoes the third way for the checks that follow, and shows that a routine ended by
        // deactivation does not come back.
        host->GetNode().SetActive(true);
        Step(2);
        EXPECT_EQ(marks, "aAb");
    }
    EXPECT_EQ(engine->TakeCensus().routines, 0);
}

TEST_F(Routines, EndWithTheirHostAndLetGoOfWhatTheyHold)
{
    auto held = std::make_shared<int>();
    const std::weak_ptr<int> watched = held;
    // The pointer is moved in, so the routine's frame holds the only owner, and the weak pointer
    // expires only if that frame is really destroyed.
    host->Run(Mark('a', NextFrame(), [this, kept = std::move(held)] { host->GetNode().Destroy(); }));
    Step(2);
    EXPECT_EQ(marks, "a");
    EXPECT_TRUE(watched.expired());
}

TEST_F(Routines, AFailureInAnAwaitedRoutineEndsOnlyThatRun)
{
    host->Run(Both(Both(Mark('a', NextFrame()), Mark('b', NoWait(), [] { throw DeadReference(); })),
                   Mark('c', NoWait())));
    host->Run(Mark('d', NextFrame()));
    Step(2);
    // The exception from b passes through both levels of Both, so c never starts, while d is a run
    // of its own and finishes.
    EXPECT_EQ(marks, "adAbD");
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(Routines, WaitForAnEventAndForATweenThatIsKilled)
{
    Event<int> signal;
    const Tween slide = tween::Move(host->GetNode(), Vec3(1), 100);
    // The operators are called by hand because Mark takes a finished Wait. The tween lasts 100
    // seconds, so only the Kill below can end it.
    host->Run(Both(Mark('e', operator co_await(signal)), Mark('t', slide.operator co_await())));
    Step(2);
    signal.Raise(1);
    Step(2);
    EXPECT_EQ(marks, "eEt");
    slide.Kill();
    Step();
    EXPECT_EQ(marks, "eEtT");
}

TEST_F(Routines, WhatAStoppedOneHeldMayStartAndStopOthersAsItGoes)
{
    const Ref<Component> other = Node::Create("other").Add<Component>();
    // A shared pointer calls its deleter even when it holds null, so this code runs as soon as the
    // last owner goes.
    std::shared_ptr<void> farewell(nullptr, [&](void *) {
        other->StopAllRoutines();
        host->Run(Mark('d', NextFrame()));
    });
    const RoutineHandle holder = host->Run(Mark('a', WaitSeconds(9), [held = std::move(farewell)] {}));
    host->Run(Mark('b', WaitSeconds(0.1f)));
    other->Run(Mark('c', WaitSeconds(0.1f)));
    // Destroying the frame of a runs the farewell in the middle of Stop. It ends c before its
    // capital and starts d, and b must come through both.
    holder.Stop();
    StepSeconds(0.2f);
    EXPECT_EQ(marks, "abcdDB");
}
} // namespace
} // namespace gw
