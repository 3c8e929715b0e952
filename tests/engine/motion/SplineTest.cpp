/*
 * Flies an aircraft along splines on a pad and checks its place and attitude in the world.
 * FlyAlong builds the path as a child of the pad and restarts the follower, so pace, ease and
 * alignment are set before it. Expected positions are worked out from the pad's place at (1, 0,
 * -20).
 */
#include "engine/motion/Spline.h"

#include "engine/motion/SplineFollower.h"
#include "support/EngineTest.h"

namespace gw
{
namespace
{
// An aircraft on a pad that lies flat on the sea.
class SplineTest : public EngineTest
{
protected:
    SplineTest()
    {
        pad.SetPosition({1, 0, -20});
        // Pitched by 90 degrees, the pad has its own y axis along the world's z, so a path's
        // second coordinate counts from -20 northwards along z.
        pad.SetRotation(Euler(90, 0, 0));
    }

    void FlyAlong(const std::vector<Vec2> &points, Spline::Ends ends = Spline::Ends::Open)
    {
        follower.path = pad.AddChild("path").Add<Spline>(points, ends);
        // Restart comes after the new path is in place, so that the flight begins on it.
        follower.Restart();
    }
    Vec3 Nose() const { return aircraft.Rotation() * axis::up; }

    Node &pad = Node::Create("pad");
    Node &aircraft = pad.AddChild("aircraft");
    SplineFollower &follower = aircraft.Add<SplineFollower>();
    const std::vector<Vec2> circuit{{0, 0}, {0.5f, 2}, {8, 14}, {12, 5}};
};

TEST_F(SplineTest, AJetFliesFaceUpAndNoseFirstAtAnEvenSpeedAndComesHome)
{
    follower.duration = 7;
    FlyAlong(circuit, Spline::Ends::Closed);
    // The world distance due in one frame at an even speed.
    const float stride = follower.path->Length() / 7 * platform.frameSeconds;
    // Stops one frame short of the 420 that make up seven seconds, since the flight ends on the
    // last.
    for (int frame = 1; frame < 7 * 60; ++frame)
    {
        const Vec3 before = aircraft.Position();
        Step();
        ASSERT_THAT(aircraft.Position() - before, IsNear(Nose() * stride, stride * 0.15f)) << frame;
        ASSERT_THAT(aircraft.Forward(), IsNear(pad.Forward()));
    }
    Step(2);
    EXPECT_FALSE(follower.IsPlaying());
    EXPECT_THAT(aircraft.LocalPosition(), IsNear(Vec3(0)));
}

TEST_F(SplineTest, AHelicopterKeepsItsNoseUpTheScreen)
{
    follower.alignment = SplineFollower::Alignment::WithPathNode;
    follower.upAxis = {0, 0, -1};
    follower.ease = Ease::InOutQuad;
    aircraft.SetRotation(Euler(0, 0, -45));
    FlyAlong({{0, 0}, {16, 0}});
    StepSeconds(0.25f);
    // A quarter of the way in time, the ease gives 2 * 0.25 * 0.25 = 1/8 of the 16 units, so x is
    // 1 + 2.
    EXPECT_THAT(aircraft.Position(), IsNear({3, 0, -20}));
    EXPECT_NEAR(AngleBetween(aircraft.Rotation(), Euler(90, 0, 0)), 0, 0.1f);
}

TEST_F(SplineTest, BySpeedItCoversWorldDistanceAndCanPauseAndLoop)
{
    pad.SetLocalScale(2);
    follower.pace = SplineFollower::Pace::BySpeed;
    follower.speed = 4;
    follower.startOffset = 0.5f;
    follower.loops = true;
    FlyAlong({{0, 0}, {0, 1}, {0, 5}});
    StepSeconds(1);
    // The path is 5 long, or 10 in the world at this scale. Starting halfway at 5 and adding 4
    // makes 9, and -20 + 9 = -11.
    EXPECT_THAT(aircraft.Position(), IsNear({1, 0, -11}, 0.01f));

    follower.Pause();
    // Moved by hand, the aircraft must stay there, which shows that a paused follower writes
    // nothing.
    aircraft.SetLocalPosition(Vec3(0));
    StepSeconds(1);
    EXPECT_EQ(aircraft.LocalPosition(), Vec3(0));
    follower.Play();
    StepSeconds(1);
    // The pause did not count: 9 + 4 = 13 wraps round the 10 to 3, hence -17.
    EXPECT_THAT(aircraft.Position(), IsNear({1, 0, -17}, 0.01f));
}

TEST_F(SplineTest, APathWithoutLengthOrOneThatHasGoneDoesNoHarm)
{
    follower.pace = SplineFollower::Pace::BySpeed;
    // No points, one point, and three on the same spot all make a path of length zero, which gives
    // neither a distance to cover nor a direction to face.
    for (const std::size_t count : {0, 1, 3})
    {
        FlyAlong(std::vector<Vec2>(count, Vec2(0)), Spline::Ends::Closed);
        Step();
        EXPECT_THAT(aircraft.Position(), IsNear(pad.Position()));
        EXPECT_THAT(Nose(), IsNear(axis::forward));
    }
    FlyAlong(circuit);
    follower.path->GetNode().Destroy();
    // There is nothing to compare here: the follower only has to get through two frames with its
    // path destroyed.
    Step(2);
}
} // namespace
} // namespace gw
