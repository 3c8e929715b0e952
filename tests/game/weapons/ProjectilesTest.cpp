/*
 * Fires cannon shots and ship missiles at dummy enemies placed around the ship, steps the game
 * clock and checks damage, positions and lifetimes. The base class raises the enemies' health
 * before the battle starts, so damage is read as health lost. The last tests reuse the fixture to
 * check which enemies the targeting queries return, by distance and by what the screen shows.
 */
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "game/hud/GameUIManager.h"
#include "game/weapons/MissileProjectile.h"
#include "game/weapons/TargetingUtility.h"
#include "game/weapons/WeaponTest.h"

namespace gw
{
namespace
{
using namespace testing;

class Projectiles : public WeaponTest
{
protected:
    Projectiles() { StartCalmBattle(); }

    // Makes the shot without starting it: the test calls Initialize itself, after changing fields
    // such as speed or seekRange.
    static Ref<ItemProjectile> Ball(Vec3 fromShip)
    {
        return Templates::Get("shots/cannon").Instantiate(ShipPosition() + fromShip).Get<ItemProjectile>();
    }

    // Takes a world position, where Ball takes an offset from the ship. Targets must be spawned
    // first, as the aim point is settled by the time this returns.
    static Ref<MissileProjectile> LaunchMissile(Vec3 from)
    {
        MissileProjectile *missile =
            Templates::Get("shots/ship_missile").Instantiate(from).Get<MissileProjectile>();
        missile->Setup();
        return missile;
    }
};

TEST_F(Projectiles, OneThatMeetsTwoEnemiesAtOnceHitsOne)
{
    const auto first = Spawn("drone", {0, 0, 12}), second = Spawn("drone", {0, 0, 12});
    Ball({0, 0, 8})->Initialize(nullptr, {}, 9.9f, axis::forward, {}, 0, false);
    StepSeconds(1);
    // The 9.9 lands as a whole 9, and a second hit would make the sum 18.
    EXPECT_EQ(DamageTo(first) + DamageTo(second), 9);
}

TEST_F(Projectiles, ABurstHurtsAllWithinItAndPushesOnlyBoats)
{
    Kind("gunboat").levels[0].moveSpeed = 5;
    const auto struck = Dummy({0, 0, 12}), outside = Dummy({-7, 0, 12});
    const auto aircraft = Spawn("drone", {2.5f, 0, 11});
    // The drone is about 2.7 from the struck boat, inside the burst of 3, and the other boat is 7
    // away.
    Ball({0, 0, 7})->Initialize(struck, {}, 10, {}, {}, 3, false);
    ASSERT_TRUE(StepUntil([&] { return DamageTo(struck) > 0; }, 1));
    EXPECT_GT(struck->RB()->Velocity().z, 0.3f);
    StepSeconds(0.5f);
    EXPECT_THAT((std::array{DamageTo(struck), DamageTo(aircraft), DamageTo(outside)}),
                ElementsAre(10, 10, 0));
    EXPECT_THAT(Flat(FromShip(aircraft)), IsNear({2.5f, 0, 11}, 0.05f));
}

TEST_F(Projectiles, OneWithATargetFollowsItAndOneWithoutLastsSixSeconds)
{
    const auto dummy = Dummy({0, 0, 20});
    Ball({0, 0, 6})->Initialize(dummy, {}, 10, {}, {}, 0, false);
    const auto idle = Ball({8, 0, 0});
    idle->Initialize(nullptr, {}, 10, {}, {}, 0, false);
    Step(5);
    dummy->GetNode().Translate({-10, 0, -6});
    // The five steps above count too: with them 5.8 seconds stay short of six, and the last 0.2
    // pass it.
    StepSeconds(5.8f);
    EXPECT_EQ(DamageTo(dummy), 10);
    EXPECT_THAT(idle->GetNode().Position(), IsNear(ShipPosition() + Vec3(8, 0, 0)));
    StepSeconds(0.2f);
    EXPECT_FALSE(idle);
}

TEST_F(Projectiles, ASeekerCirclesUntilItSeesAnEnemy)
{
    const auto seeker = Ball({8, 0, 0});
    seeker->speed = 4;
    seeker->idleSeekDelay = 0.4f;
    seeker->seekRange = 8;
    seeker->Initialize(nullptr, {}, 10, {}, {}, 0, false);
    const auto far = Dummy({8, 0, 14});
    StepSeconds(1.3f);
    // A straight flight at speed 4 would cover 3.6 in the 0.9 seconds after the delay, so 1.2
    // means it has turned.
    EXPECT_NEAR(Distance(seeker->GetNode().Position(), ShipPosition() + Vec3(8, 0, 0)), 1.2f, 0.1f);
    const auto near = Dummy({8, 0, -7});
    StepSeconds(2.5f);
    EXPECT_EQ(DamageTo(near), 10);
    EXPECT_EQ(DamageTo(far), 0);
}

TEST_F(Projectiles, TheShipsMissileBurstsWhereItsTargetStood)
{
    const auto target = Dummy({0, 0, 10}), bystander = Dummy({3.5f, 0, 11});
    const auto missile = LaunchMissile(ShipPosition());
    target->GetNode().Translate({-10, 0, 0});
    // Ten units of flight take about one second, so the burst falls between 0.95 and 1.05. The
    // bystander is about 3.6 from the point where the target stood.
    StepSeconds(0.95f);
    EXPECT_EQ(DamageTo(bystander), 0);
    StepSeconds(0.1f);
    EXPECT_FALSE(missile);
    EXPECT_EQ(DamageTo(bystander), 50);
    EXPECT_EQ(DamageTo(target), 0);
}

TEST_F(Projectiles, AMissilesCurveSwingsAwayFromTheWorldsOrigin)
{
    // With no enemy it flies 20 ahead in two seconds. Halfway, the weights of its curve add up to 1.075.
    const auto missile = LaunchMissile({200, 0, 0});
    StepSeconds(1);
    // The weights scale the world position itself: 200 × 1.075 = 215, and on z 10 × 1.075 = 10.75.
    EXPECT_NEAR(missile->GetNode().Position().x, 215, 2);
    EXPECT_NEAR(missile->GetNode().Position().z, 10.75f, 1.1f);
}

TEST_F(Projectiles, AMissileAimedAtItsOwnPositionBurstsAtOnceEvenInFrozenTime)
{
    const auto dummy = Dummy({0, 0, 10});
    // No flight time can pass now, so the burst must come from a path of no length.
    Freeze();
    const auto missile = LaunchMissile(dummy->GetNode().Position());
    Step(2);
    EXPECT_FALSE(missile);
    EXPECT_EQ(DamageTo(dummy), 50);
}

TEST_F(Projectiles, AMissileVanishesWhenTheRunEnds)
{
    const auto missile = LaunchMissile(ShipPosition());
    // Halfway through a flight of two seconds, so it has not yet burst by itself.
    StepSeconds(1);
    ASSERT_TRUE(missile);
    Ship().Die();
    Step(2);
    EXPECT_FALSE(missile);
}

using Targeting = Projectiles;

TEST_F(Targeting, RanksByDistanceAndThenByAge)
{
    // The oldest is the farthest and still ranks last; left and right are both 8 away, so the
    // earlier spawn goes first.
    const auto far = Dummy({0, 0, 14}), left = Dummy({-8, 0, 0}), right = Dummy({8, 0, 0});
    EXPECT_THAT(TargetingUtility::GetTopEnemiesVisible(ShipPosition(), 30, 5), ElementsAre(left, right, far));
    EXPECT_THAT(TargetingUtility::GetTopEnemies(ShipPosition(), 10, 5), ElementsAre(left, right));
    EXPECT_FALSE(TargetingUtility::GetClosestEnemyVisible(ShipPosition(), 2));

    std::vector<Ref<EnemyController>> picks;
    // An even choice between two would miss one of them in 40 picks with a chance of only 2 ×
    // 0.5^40.
    for (int i = 0; i < 40; ++i)
        picks.push_back(TargetingUtility::GetRandomAmongTopEnemiesVisible(ShipPosition(), 30, 2));
    EXPECT_THAT(picks, AllOf(Contains(left), Contains(right), Not(Contains(far))));
}

TEST_F(Targeting, IgnoresWhatIsOffScreenOrUnderTheInterface)
{
    const auto dummy = Dummy({0, 0, 10});
    const auto isSeenAt = [&dummy](Vec2 screenPoint) {
        dummy->GetNode().SetPosition(Flat(Camera::Main()->ScreenToWorld(screenPoint, 0)));
        return TargetingUtility::GetClosestEnemyVisible(ShipPosition(), 100) == dummy;
    };
    const std::vector<Area> covered = TargetingUtility::BuildScreenExclusionRects();
    ASSERT_THAT(covered, SizeIs(2));
    EXPECT_FALSE(isSeenAt(covered[1].Center()));
    EXPECT_FALSE(isSeenAt(covered[0].Center()));
    Hud().BattlePhaseUI->SetActive(false);
    EXPECT_TRUE(isSeenAt(covered[0].Center()));

    EXPECT_TRUE(isSeenAt({1060, 900}));
    // Its middle is in the margin, but a corner still shows.
    EXPECT_FALSE(isSeenAt({1075, 900}));
    EXPECT_TRUE(TargetingUtility::IsVisibleOnPlayableScreen(*dummy));
    EXPECT_FALSE(isSeenAt({1300, 900}));
    EXPECT_FALSE(TargetingUtility::IsVisibleOnPlayableScreen(*dummy));
    // The plain query ignores the screen and still finds the dummy.
    EXPECT_EQ(TargetingUtility::GetClosestEnemy(ShipPosition(), 100), dummy);
}
} // namespace
} // namespace gw
