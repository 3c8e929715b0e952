/*
 * Plays three states on a gun's barrel and compares its position, roll and scale with values
 * worked out from straight ramps. Fire moves the barrel and drives a glow, Spin turns it in a
 * loop, and Swell scales it. The tests cover plain play, cross-fades, triggers, switching off and
 * unknown names.
 */
#include "engine/motion/Animator.h"

#include "engine/core/Clock.h"
#include "support/EngineTest.h"

namespace gw
{
namespace
{
class AnimatorTest : public EngineTest
{
protected:
    AnimatorTest()
    {
        // Twenty frames a second let the times used here fall on whole frames.
        platform.frameSeconds = 0.05f;
        const Curve ramp = Curve::Linear({{0, 0}, {1, 1}});
        animator.AddState("Fire", 1).Move(barrel, {0, -2, 0}, ramp).Drive(glow, ramp);
        animator.AddState("Spin", 1).Looped().Turn(barrel, {0, 0, 360}, ramp);
        animator.AddState("Swell", 0.5f).Grow(barrel, Vec3(2), ramp);
    }

    float Roll() const { return EulerAngles(barrel.LocalRotation()).z; }

    // The order of these members matters: each initialiser from barrel on uses members declared
    // above it.
    Node &gun = Node::Create("gun");
    Node &barrel = gun.AddChild("barrel", {0, 5, 0});
    Animator &animator = gun.Add<Animator>();
    float shownGlow = -1;
    // The 0.2 is the glow at rest, to which it returns when no state drives it.
    Animator::Value glow = animator.AddValue(gun, 0.2f, [this](float value) { shownGlow = value; });
};

TEST_F(AnimatorTest, AOneShotHoldsItsEndAndPlaysAgainWhenAsked)
{
    animator.Play("Fire");
    StepSeconds(0.5f);
    EXPECT_THAT(barrel.LocalPosition(), IsNear({0, 4, 0}));
    EXPECT_NEAR(shownGlow, 0.5f, 1e-3f);
    StepSeconds(1);
    EXPECT_THAT(barrel.LocalPosition(), IsNear({0, 3, 0}));

    // Asking for the state that has already ended starts it over: one frame gives 5 - 2 * 0.05 =
    // 4.9.
    animator.Play("Fire");
    Step();
    EXPECT_THAT(barrel.LocalPosition(), IsNear({0, 4.9f, 0}));
}

TEST_F(AnimatorTest, ACrossFadeBringsWhatTheNewStateIgnoresBackToRest)
{
    animator.Play("Fire");
    StepSeconds(1);
    animator.CrossFade("Spin", 0.2f);
    StepSeconds(0.1f);
    // Halfway through the fade the barrel is midway between 3, where Fire left it, and its rest at
    // 5. Spin has reached 36 degrees, of which half counts.
    EXPECT_THAT(barrel.LocalPosition(), IsNear({0, 4, 0}));
    EXPECT_NEAR(Roll(), 18, 0.1f);
    StepSeconds(1.15f);
    EXPECT_THAT(barrel.LocalPosition(), IsNear({0, 5, 0}));
    EXPECT_NEAR(shownGlow, 0.2f, 1e-3f);
    // Spin has run for 1.25 seconds, which is a quarter turn into its second round.
    EXPECT_NEAR(Roll(), 90, 0.1f);

    StepSeconds(0.65f);
    animator.CrossFade("Fire", 0.1f);
    Step();
    // Spin stood at 324 degrees when the fade began. Half the way up to 360 is 342, while the long
    // way down to 0 would give 162.
    EXPECT_NEAR(Roll(), 342, 0.1f) << "the short way round";
}

TEST_F(AnimatorTest, SwitchedOffOrFrozenItHoldsStill)
{
    animator.Play("Spin");
    StepSeconds(0.25f);
    animator.SetEnabled(false);
    barrel.SetLocalRotation(noRotation);
    StepSeconds(0.5f);
    EXPECT_EQ(Roll(), 0);

    animator.SetEnabled(true);
    Clock::SetTimeScale(0);
    StepSeconds(0.5f);
    // The animator writes its pose even in frozen time, and neither the pause nor the freeze moved
    // Spin on from 0.25 seconds.
    EXPECT_NEAR(Roll(), 90, 0.1f);
}

TEST_F(AnimatorTest, ATriggerFiresOnlyOnce)
{
    animator.AddTrigger("Hit", "Swell");
    animator.SetTrigger("Hit");
    StepSeconds(0.25f);
    EXPECT_THAT(barrel.LocalScale(), IsNear(Vec3(1.5f)));
    StepSeconds(0.5f);
    EXPECT_EQ(animator.CurrentState(), "Swell");
    // Had the trigger stayed set and started Swell again at its end, the scale would be 1.5 here.
    EXPECT_THAT(barrel.LocalScale(), IsNear(Vec3(2)));
}

TEST_F(AnimatorTest, UnknownNamesAreErrorsAndALostNodeIsNot)
{
    animator.Play("Spin");
    animator.CrossFade("Dance", 0.1f);
    animator.SetTrigger("Sneeze");
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("Dance"), testing::HasSubstr("Sneeze")));
    barrel.Destroy();
    Step(3);
    // The failed requests left Spin playing, and it goes on although the barrel it turns is gone.
    EXPECT_EQ(animator.CurrentState(), "Spin");
}
} // namespace
} // namespace gw
