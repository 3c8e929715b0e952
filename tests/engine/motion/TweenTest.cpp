/*
 * Runs tweens, sequences and curves through a simulated engine and compares where a node ends up
 * with values worked out by hand. The fixture fixes the frame at 0.05 s, and each test then steps
 * whole stretches of time, so the stretches in a test add up along one timeline. Callbacks append
 * letters to a shared string, so a single comparison shows which of them ran, how often and in
 * what order.
 */
#include "engine/motion/Tween.h"
#include "engine/core/Clock.h"
#include "engine/motion/Curve.h"
#include "support/EngineTest.h"

namespace gw
{
namespace
{
using namespace testing;

class Tweens : public EngineTest
{
protected:
    Tweens() { platform.frameSeconds = 0.05f; }

    Tween Slide(float x, float seconds = 1)
    {
        return tween::LocalMoveX(*node, x, seconds).Eased(Ease::Linear);
    }
    Tween::Callback Note(char mark)
    {
        return [this, mark] { marks += mark; };
    }
    // Steps first and reads afterwards, so a second call continues from where the first stopped.
    // Rounding to thousandths removes the error of adding up frames, which lets the tests compare
    // exactly.
    float XAfter(float seconds)
    {
        StepSeconds(seconds);
        return std::round(node->LocalPosition().x * 1000) / 1000;
    }

    Ref<Node> node = Node::Create("node");
    std::string marks;
};

TEST_F(Tweens, EaseOutQuadFromTheValueFoundAfterTheDelay)
{
    // The start value is read when the delay ends. The node is put at 2 during the delay, so at 1
    // s, halfway through, ease-out gives 2 + 8 * (1 - 0.5 * 0.5) = 8.
    tween::LocalMoveX(*node, 10, 1).Delayed(0.5f).OnComplete(Note('c'));
    tween::ScaleFromTo(*node, 0, 1, 1).Delayed(5);
    // A from-to tween applies its first value at once, although its own delay is 5 s.
    EXPECT_EQ(node->LocalScale(), Vec3(0));
    StepSeconds(0.25f);
    node->SetLocalPosition({2, 0, 0});
    EXPECT_EQ(XAfter(0.75f), 8);
    EXPECT_EQ(XAfter(0.5f), 10);
    EXPECT_EQ(marks, "c");
}

TEST_F(Tweens, TheNewestWinsAndAdditiveOnesRideAlong)
{
    Slide(10);
    Slide(-10);
    EXPECT_EQ(XAfter(1), -10);
    tween::LocalMoveBy(*node, {1, 0, 0}, 1).Looped(forever, Loop::Yoyo);
    EXPECT_EQ(XAfter(1), -9);
    // An additive tween adds only its own change, so outside moves survive: -9 + 100 is 91, and
    // the yoyo's way back takes off 1.
    node->Translate({100, 0, 0});
    EXPECT_EQ(XAfter(1), 90);
}

TEST_F(Tweens, LoopInThreeWays)
{
    // After 1.25 loops of a slide from 0 to 4, a restart is at 1, a yoyo is on its way back at 3,
    // and an incremental loop is at 4 + 1 = 5.
    for (const auto &[kind, midway, end] :
         {std::tuple(Loop::Restart, 1, 4), {Loop::Yoyo, 3, 0}, {Loop::Incremental, 5, 8}})
    {
        node->SetLocalPosition(Vec3(0));
        const Tween loop = Slide(4).Looped(2, kind);
        EXPECT_EQ(XAfter(1.25f), midway);
        EXPECT_EQ(XAfter(0.75f), end);
        EXPECT_FALSE(loop.IsAlive());
    }
}

TEST_F(Tweens, AJoinStartsWithTheDelayedStepAndAnAppendAtTheEnd)
{
    Node &other = Node::Create("other");
    // The scale starts at 0.3 + 0.05 = 0.35 s and the joined slide with it, so at 0.7 s the slide
    // has done 0.35 of its 0.4 s and stands at 3.5. The next frame reaches 0.75 s, where the
    // appended call runs before the completion.
    Sequence()
        .AppendInterval(0.3f)
        .Append(tween::Scale(other, 2, 0.1f).Delayed(0.05f))
        .Join(Slide(4, 0.4f))
        .AppendCall(Note('a'))
        .OnComplete(Note('b'));
    EXPECT_EQ(XAfter(0.35f), 0);
    EXPECT_EQ(XAfter(0.35f), 3.5f);
    EXPECT_EQ(marks, "");
    Step();
    EXPECT_EQ(marks, "ab");
}

TEST_F(Tweens, ALoopingSequenceRewindsItsStepsAndCallsAgain)
{
    const Tween loop = Sequence().AppendCall(Note('a')).Append(Slide(4)).Append(Slide(-4)).Looped(forever);
    // The second round starts again from 0, not from the -4 where the first ended, so half a
    // second into it x is 2.
    EXPECT_EQ(XAfter(2.5f), 2);
    EXPECT_EQ(marks, "aa");
    loop.Kill();

    node->SetLocalPosition({1, 0, 0});
    Sequence().AppendCall(Note('y')).Append(Slide(5)).Looped(forever, Loop::Yoyo);
    // At 1.75 s the yoyo is three quarters of the way back from 5 to 1. The call at its start runs
    // once for the turn at 2 s, not once per direction.
    EXPECT_EQ(XAfter(1.75f), 2);
    EXPECT_EQ(XAfter(0.75f), 3);
    EXPECT_EQ(marks, "aayy");
}

TEST_F(Tweens, AKillCompletesOnlyWhenAskedAndTakesTheSequenceAlong)
{
    Component &otherTarget = node->Add<Component>();
    tween::After(otherTarget, 1, Note('o'));
    Sequence().AppendInterval(1).Append(Slide(4)).OnComplete(Note('c')).OnKill(Note('k'));
    // Only tweens on this very target die, so the one on the component still notes its 'o'. The
    // sequence dies because one of its steps moves the node.
    tween::KillAll(*node);
    EXPECT_EQ(XAfter(3), 0);
    EXPECT_EQ(marks, "ko");

    Slide(4).OnComplete(Note('C')).OnKill(Note('K')).Kill(Finish::AtEnd);
    EXPECT_EQ(XAfter(0), 4);
    EXPECT_EQ(marks, "koCK");
}

TEST_F(Tweens, CallbacksMayKillTheirOwnTweenAndStartOthers)
{
    Sequence()
        .Append(Slide(1, 0.01f))
        .AppendCall([&] {
            // This kills the running sequence from inside its own step: the later call and the
            // completion must stay silent, while the slide started afterwards lives on.
            tween::KillAll(*node);
            Slide(3);
        })
        .AppendCall(Note('x'))
        .OnComplete(Note('x'));
    EXPECT_EQ(XAfter(2), 3);
    Slide(9).OnUpdate([&] { tween::KillAll(*node, Finish::AtEnd); }).OnComplete(Note('c'));
    EXPECT_EQ(XAfter(0.1f), 9);
    // A throwing callback ends its tween: a whole second of frames reports one error, and no tween
    // is left.
    Slide(0).OnUpdate([] { throw DeadReference(); });
    StepSeconds(1);
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_EQ(marks, "c");
    EXPECT_EQ(engine->TakeCensus().tweens, 0);
}

TEST_F(Tweens, DieSilentlyWithTheirTargetAndLetGoOfWhatTheyHold)
{
    // The callback holds the handle to the tween that holds the callback. The use count falls to 1
    // only if the dead tween lets go of its callbacks.
    const auto holder = std::make_shared<Tween>();
    *holder = Sequence()
                  .Append(Slide(4).OnUpdate([this, holder] { node->Destroy(); }))
                  .OnComplete(Note('c'))
                  .OnKill(Note('k'));
    StepSeconds(2);
    EXPECT_EQ(marks, "");
    EXPECT_FALSE(holder->IsAlive());
    EXPECT_EQ(holder.use_count(), 1);
}

TEST_F(Tweens, OnlyThoseInRealTimeMoveWhileTimeIsFrozen)
{
    Clock::SetTimeScale(0);
    tween::Scale(*node, 2, 0.1f);
    Slide(4).InRealTime();
    EXPECT_EQ(XAfter(0.5f), 2);
    EXPECT_EQ(node->LocalScale(), Vec3(1));
}

TEST_F(Tweens, AChainKeepsItsPaceAtAnyFrameRate)
{
    for (const float framesPerSecond : {30.0f, 144.0f})
    {
        platform.frameSeconds = 1 / framesPerSecond;
        int links = 0;
        std::function<void()> next = [&] {
            // Each link must start at the exact end of the last, not at the next frame. At 30
            // frames a second, 0.11 s rounded up to whole frames is 0.133 s, which gives 75 links
            // instead of 90.
            tween::After(*node, 0.11f, [&] {
                ++links;
                next();
            });
        };
        next();
        StepSeconds(10);
        EXPECT_EQ(links, 90);
        // The pending link refers to locals of this loop pass, so it must die before they do.
        tween::KillAll(*node);
    }
}

TEST_F(Tweens, APunchSwingsNoFurtherThanItsStrengthAndEndsAtRest)
{
    // Short frames sample the swing finely enough to catch its peaks within 0.01.
    platform.frameSeconds = 0.005f;
    float least = 1, most = 1;
    tween::PunchScale(*node, Vec3(0.5f), 1, 10, 90).OnUpdate([&] {
        least = std::min(least, node->LocalScale().x);
        most = std::max(most, node->LocalScale().x);
    });
    StepSeconds(1);
    EXPECT_NEAR(most, 1.5f, 0.01f);
    EXPECT_NEAR(least, 0.55f, 0.01f);
    EXPECT_EQ(node->LocalScale(), Vec3(1));
}

TEST(Curves, PassThroughTheirKeysAndHoldTheirEnds)
{
    const Curve hill = Curve::Linear({{0, 1}, {1, 5}, {3, 3}});
    // Times outside the keys give the nearest end's value; between keys, time 2 lies halfway from
    // 5 to 3 and gives 4.
    for (const auto &[time, value] : {std::pair(-1.0f, 1), {0.25f, 2}, {1, 5}, {2, 4}, {9, 3}})
        EXPECT_FLOAT_EQ(hill.Evaluate(time), static_cast<float>(value));
    EXPECT_LT(Curve({{0, 0}, {1, 1}}).Evaluate(0.25f), 0.25f);
}

TEST_F(Tweens, FallSilentTheMomentTheirTargetIsFreed)
{
    auto target = std::make_unique<Object>();
    const auto shine = [&] { return tween::Make(*target, 1, [&] { return [&](float) { marks += 's'; }; }); };
    const auto free = [&] { target.reset(); };

    // Created first, this frees the target in the same step in which the next tween would make its
    // first update.
    tween::After(*node, 0, free);
    shine().OnUpdate(Note('u'));
    Step();

    target = std::make_unique<Object>();
    Sequence().AppendCall(free).Append(shine()).OnComplete(Note('c'));
    Step();

    target = std::make_unique<Object>();
    const Tween late = shine().OnKill(Note('k'));
    free();
    // Finishing at the end would normally apply the last value and call back, but with the target
    // gone it does neither.
    late.Kill(Finish::AtEnd);
    EXPECT_EQ(marks, "");
}

TEST_F(Tweens, AJoinAfterAnIntervalStartsWithTheInterval)
{
    // The join follows the interval's start at 1 s, not its end at 2 s, so the slide is halfway at
    // 1.5 s.
    Sequence().Append(tween::Scale(*node, 2, 1)).AppendInterval(1).Join(Slide(10));
    EXPECT_EQ(XAfter(1), 0);
    EXPECT_EQ(XAfter(0.5f), 5);
}
} // namespace
} // namespace gw
