/*
 * Checks when emitters release particles, where these are drawn and when an effect counts as over.
 * Schedules are read from the particle count, places from the centre of the painted area, and
 * canvas order and alpha from the frame's vertices. Emitters start by themselves once added, so
 * tests only step time.
 */
#include "engine/render/ParticleEmitter.h"
#include "engine/core/Clock.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GroupAlpha.h"
#include "engine/ui/Image.h"
#include "support/DrawingTest.h"

namespace gw
{
namespace
{
class Particles : public DrawingTest
{
protected:
    static ParticleEmitter &AddEmitter(const ParticleSettings &settings, Quat rotation = noRotation)
    {
        Node &node = Node::Create("Effect");
        node.SetRotation(rotation);
        return node.Add<ParticleEmitter>(settings);
    }

    Vec3 PaintedCenter() const { return {PaintedArea().Center(), 0}; }
};

TEST_F(Particles, BurstsAndStreamsKeepTheirSchedule)
{
    // Particles live 9 s here, so none dies and the counts are totals: a burst of 5 plus 10 a
    // second for 1 s is 15.
    ParticleEmitter &once = AddEmitter({.delay = 0.5f, .burst = 5, .rate = 10, .duration = 1, .lifetime = 9});
    ParticleEmitter &looping = AddEmitter({.burst = 2, .duration = 0.9f, .loops = true, .lifetime = 9});
    StepSeconds(0.4f);
    EXPECT_EQ(once.ParticleCount(), 0);
    looping.Play();
    StepSeconds(1.6f);
    EXPECT_EQ(once.ParticleCount(), 15);
    EXPECT_EQ(looping.ParticleCount(), 6);

    once.Play();
    looping.Stop();
    StepSeconds(2);
    // Playing a finished emitter adds a whole new run to the particles still alive, while stopping
    // the other one leaves its 6 in place.
    EXPECT_EQ(once.ParticleCount(), 30);
    EXPECT_EQ(looping.ParticleCount(), 6);
}

TEST_F(Particles, FlyTheWayTheNodePointsWhetherItLiesFlatOrNot)
{
    for (const Quat rotation : {Euler(0, 90, 0), Euler(90, 90, 0)})
    {
        Node &node = AddEmitter({.burst = 1, .lifetime = 2, .arc = 0, .speed = 3}, rotation).GetNode();
        // The first step releases the particle, and the following second carries it 3 units.
        Step();
        StepSeconds(1);
        EXPECT_THAT(PaintedCenter(), IsNear({ScreenPoint(3, 0), 0}, 1));
        // Keeps this round's particle out of the next round's painted area.
        node.SetActive(false);
    }
}

TEST_F(Particles, StayBehindUnlessTheyFollowTheNode)
{
    for (const bool follows : {false, true})
    {
        Node &node = AddEmitter({.burst = 1, .followsNode = follows}).GetNode();
        Step();
        node.SetPosition({0, 0, 2});
        Step();
        EXPECT_THAT(PaintedCenter(), IsNear({ScreenPoint(0, follows ? 2 : 0), 0}, 1));
        node.SetActive(false);
    }
}

TEST_F(Particles, UnderAScreenCanvasTakeTheirPlaceAndAlphaAmongItsGraphics)
{
    Node &canvas = Node::Create("Canvas");
    Canvas::AddToScreen(canvas, 0);
    Node &confetti = canvas.AddChild("Confetti", {100, 0, 0});
    confetti.Add<GroupAlpha>().SetAlpha(0.2f);
    confetti.Add<ParticleEmitter>(ParticleSettings{.burst = 1, .size = 40});
    canvas.AddChild("Cover").Add<Image>(Sprite::Get("disc"));
    Step();

    ASSERT_EQ(frame.vertices.size(), 8u);
    // The particle is drawn first, before its later sibling. It sits 100 right of the middle and
    // is 40 wide, so its left edge is at 80.
    EXPECT_NEAR(frame.vertices.front().x, screenSize.x / 2 + 80, 0.1f);
    // The group's alpha reaches the particle, 0.2 * 255 = 51, but not the cover beside it.
    EXPECT_EQ(frame.vertices.front().tint[3], 51);
    EXPECT_EQ(frame.vertices.back().tint[3], 255);
}

TEST_F(Particles, OnlyRealTimeOnesGoOnInAFrozenGame)
{
    const ParticleEmitter &frozen = AddEmitter({.burst = 1});
    const ParticleEmitter &real = AddEmitter({.burst = 1, .realTime = true});
    Clock::SetTimeScale(0);
    StepSeconds(1.2f);
    EXPECT_TRUE(frozen.IsPlaying());
    EXPECT_FALSE(real.IsPlaying());
}

TEST_F(Particles, AnEffectGoesAfterItsLastChildAtTheSameTimeWithOrWithoutADisplay)
{
    const Template explosion("Explosion", [](Node &root) {
        root.Add<ParticleEmitter>(ParticleSettings{.burst = 3, .lifetime = 0.2f, .destroysNode = true});
        root.AddChild("Smoke").Add<ParticleEmitter>(
            ParticleSettings{.delay = 0.5f, .burst = 3, .lifetime = {0.1f, 1}});
    });
    const auto framesToVanish = [&] {
        int frames = 0;
        // The limit of 200 ends the loop if the effect never goes.
        for (const Ref<Node> effect = explosion.Instantiate(); effect && frames < 200; ++frames)
            Step();
        return frames;
    };
    const int drawn = framesToVanish();
    // The root waits for its child: 0.5 s of delay plus 1 s, the longest lifetime that may be
    // drawn, makes 90 frames.
    EXPECT_NEAR(drawn, 90, 3);
    platform.display = nullptr;
    EXPECT_EQ(framesToVanish(), drawn);
}
} // namespace
} // namespace gw
