/*
 * Measures when weapons fire, what they hit and what state they leave behind. EveryWeapon runs the
 * same tests on each row of a table, whose attackTime also decides when an attack is interrupted,
 * while Turrets and Flyers cover what is special to single weapons. A typical test changes the
 * stats, arms a unit, places a target, steps the clock and then compares damage, shots or poses.
 * Tests that fight several times call StartAfresh before each fight.
 */
#include "engine/motion/RoutineRunner.h"
#include "engine/motion/TweenRunner.h"
#include "engine/render/LineView.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteView.h"
#include "game/run/DrawLayers.h"
#include "game/run/SceneNames.h"
#include "game/weapons/ElectricArcEffect.h"
#include "game/weapons/WeaponTest.h"

namespace gw
{
namespace
{
using namespace testing;

// The machine gun's row shows how the numbers relate: three bursts from two muzzles are six hits,
// so 60 damage and a volley of 2.
struct Weapon
{
    std::string id;
    // What one attack deals at 10 damage a hit, and the seconds by which that is done.
    int attackDamage;
    float attackTime;
    // What leaves the weapon together.
    int volley = 1;
};

// GoogleTest finds this function through the argument's namespace and names the weapon in its
// messages, where it would otherwise print the bytes of the struct.
void PrintTo(const Weapon &weapon, std::ostream *out)
{
    *out << weapon.id;
}

class EveryWeapon : public WeaponTest, public WithParamInterface<Weapon>
{
protected:
    struct Tally
    {
        int shots;
        int damage;
    };

    Tally FightAt(int framesPerSecond)
    {
        StartAfresh();
        platform.frameSeconds = 1.0f / static_cast<float>(framesPerSecond);
        Arm(GetParam().id);
        const auto dummy = Dummy({-3, 0, 7});
        // The windows end away from a shot, so that a frame more or less does not change the
        // count. A sniper that keeps its pace of 0.7 and 2.9 seconds fires its twelfth shot at
        // 24.9 and the next at 27.1, on either side of 26.
        const auto shots = TimesOfNew<ItemProjectile>(GetParam().id == "helicopter" ? 18 : 26).size();
        return {static_cast<int>(shots), DamageTo(dummy)};
    }
};

INSTANTIATE_TEST_SUITE_P(Weapons, EveryWeapon,
                         Values(Weapon{"cannon", 10, 1.5f}, Weapon{"machine_gun", 60, 1.5f, 2},
                                Weapon{"big_cannon", 10, 1.5f}, Weapon{"sniper", 10, 1.5f},
                                Weapon{"laser", 10, 1.5f}, Weapon{"drone", 10, 1.5f},
                                Weapon{"fighter_jet", 120, 8, 2}, Weapon{"helicopter", 1170, 16}));

TEST_P(EveryWeapon, DealsItsDamageInOneAttack)
{
    Arm(GetParam().id);
    const auto dummy = Dummy({-3, 0, 7});
    StepSeconds(GetParam().attackTime);
    // A helicopter skips a few shots while it swings round.
    const int slack = GetParam().id == "helicopter" ? 30 : 0;
    // A slack of 0 demands the exact damage. The helicopter may be off by three hits of 10, so
    // 1140 to 1200 passes.
    EXPECT_NEAR(DamageTo(dummy), GetParam().attackDamage, slack);
}

TEST_P(EveryWeapon, HitsAnAircraftThatCirclesCloseByOnASlowMachine)
{
    platform.frameSeconds = 1.0f / 30;
    Arm(GetParam().id);
    const auto aircraft = Spawn("drone", {0, 0, 6});
    constexpr float degreesPerSecond = 40;
    for (float time = 0; time < GetParam().attackTime; time += platform.frameSeconds)
    {
        // Puts the aircraft back on a circle of radius 6 round the ship in each frame, whatever
        // its own movement did. At 30 frames a second it advances by about 1.3 degrees a frame.
        const Vec3 way = FromHeading(time * degreesPerSecond) * 6.0f - Flat(FromShip(aircraft));
        aircraft->GetNode().SetPosition(aircraft->GetNode().Position() + way);
        Step();
    }
    // The division is in whole numbers and hits come in tens. For 10 the bar is 9 and for 60 it is
    // 54, so no hit may miss. For 120 it is 108, which lets one of twelve go.
    EXPECT_GE(DamageTo(aircraft), GetParam().attackDamage * 9 / 10);
}

TEST_P(EveryWeapon, LeavesNothingRunningWhenTheSceneIsLeftInMidAttack)
{
    Arm(GetParam().id);
    Dummy({0, 0, 12});
    // At 0.45 seconds the machine gun has fired its first burst and the cannon is about to fire.
    // The two long attacks are cut at 3 seconds.
    StepSeconds(GetParam().attackTime > 2 ? 3 : 0.45f);
    Scenes::Load(mainMenuScene);
    Step(2);
    // Anything of the attack that outlived its scene would show itself by a new projectile within
    // these 16 seconds.
    EXPECT_THAT(TimesOfNew<ItemProjectile>(16), IsEmpty());
}

TEST_P(EveryWeapon, FightsAlikeAtEveryFrameRate)
{
    const Tally usual = FightAt(60);
    EXPECT_GT(usual.damage, 0);
    for (const int rate : {30, 144})
    {
        const Tally other = FightAt(rate);
        // One volley may fall on either side of the window's end, so the jet may differ by two
        // shots and 20 damage, the cannon by one shot and 10.
        EXPECT_NEAR(other.shots, usual.shots, GetParam().volley) << rate;
        EXPECT_NEAR(other.damage, usual.damage, GetParam().volley * 10) << rate;
    }
}

TEST_P(EveryWeapon, StandsStillInFrozenTimeAndThenGoesOn)
{
    const ItemController &unit = Arm(GetParam().id);
    const auto dummy = Dummy({-3, 0, 12});
    // At 0.58 seconds the cannon has just fired, the machine gun is between bursts and the sniper
    // has yet to shoot, so the freeze meets different stages of an attack.
    StepSeconds(GetParam().attackTime > 2 ? 3 : 0.58f);
    Freeze();
    // Gathers the damage, the card's fill and the places of the unit and its shots. They are
    // compared exactly, so the slightest drift in frozen time fails.
    const auto state = [&] {
        std::vector<Vec3> places{unit.ItemVisual->Position()};
        for (const ItemProjectile *shot : Shots())
            places.push_back(shot->GetNode().Position());
        return std::tuple(DamageTo(dummy), CardFill(unit), places);
    };
    const auto frozen = state();
    const int tweens = TweenRunner::Current().Count();
    StepSeconds(3);
    EXPECT_EQ(state(), frozen);
    // The number may fall, since some motion, such as the drone's lift, goes on and ends in frozen
    // time. A rise would mean that tweens pile up.
    EXPECT_LE(TweenRunner::Current().Count(), tweens);

    Clock::SetTimeScale(1);
    StepSeconds(1.5f);
    EXPECT_GT(DamageTo(dummy), std::get<0>(frozen));
}

TEST_P(EveryWeapon, IsBackInItsDeckPoseAfterABattleThatEndsInMidAttack)
{
    const ItemController &unit = Arm(GetParam().id);
    Node &visual = *unit.ItemVisual;
    const Node &turret = unit.RotateAbleBodies ? unit.RotateAbleBodies->Child(0) : visual.Child(0);
    // The pose is noted before there is an enemy to turn towards.
    const Vec3 place = visual.LocalPosition();
    const Quat pose = turret.LocalRotation();
    Dummy({-8, 0, -4});
    StepSeconds(GetParam().attackTime > 2 ? 4 : 0.55f);
    ClearWave();
    OpenBag();

    EXPECT_THAT(visual.LocalPosition(), IsNear(place));
    EXPECT_THAT(visual.LocalScale(), IsNear(Vec3(1)));
    EXPECT_LT(AngleBetween(visual.LocalRotation(), noRotation), 3);
    EXPECT_LT(AngleBetween(turret.LocalRotation(), pose), 0.1f);
    for (const SpriteView *view : visual.GetAllInChildren<SpriteView>())
    {
        EXPECT_EQ(view->SortingLayer(), sorting::playerShip);
        EXPECT_EQ(view->GetColor().a, 1);
    }
    EXPECT_THAT(Shots(), IsEmpty());
}

using Turrets = WeaponTest;

TEST_F(Turrets, FireAtTheirOwnMomentsFromTheirMuzzles)
{
    const std::tuple<const char *, int, std::vector<double>> guns[] = {
        {"cannon", 3, {0.55, 0.55, 0.55, 2.75, 2.75, 2.75}},
        {"big_cannon", 3, {0.55, 2.75}},
        {"sniper", 0, {0.7, 2.9}},
        {"machine_gun", 0, {0.4, 0.4, 0.6, 0.6, 0.8, 0.8, 2.6, 2.6, 2.8, 2.8, 3, 3}},
        {"fighter_jet", 0, {0.66, 0.66, 1.08, 1.08, 1.71, 1.71, 2.42, 2.42}},
    };
    for (const auto &[id, level, times] : guns)
    {
        StartAfresh();
        Arm(id, level);
        Dummy({0, 0, 12});
        // Pointwise also compares the lengths, so a shot too many or too few fails as well. The
        // tolerance is under four frames at 60 a second.
        EXPECT_THAT(TimesOfNew<ItemProjectile>(3.15f), Pointwise(DoubleNear(0.06), times)) << id;
    }
}

TEST_F(Turrets, FollowAMovingTargetBetweenAttacks)
{
    StatsOf("big_cannon").Range = 5;
    const ItemController &unit = Arm("big_cannon");
    // Beyond its range, but within the extra reach of its tracking.
    const auto dummy = Dummy({0, 0, 12});
    // Heading 0 is along z and 90 along x, so a target on the negative x side is at 270.
    dummy->GetNode().SetPosition(unit.GetNode().Position() + Vec3(-12, 0, 0));
    StepSeconds(1.5f);
    EXPECT_NEAR(EulerAngles(unit.RotateAbleBodies->Child(0).Rotation()).y, 270, 2);
    EXPECT_EQ(DamageTo(dummy), 0);
}

TEST_F(Turrets, OverlappingAttacksLeaveNoTrackingBehind)
{
    for (const char *id : {"cannon", "machine_gun", "laser"})
    {
        StartAfresh();
        // Without a cooldown the next attack can begin while the last one is still running.
        StatsOf(id).Cooldown = 0;
        ItemController &unit = Arm(id);
        // Counted before there is a target, so it holds the unit's single tracking routine and
        // none from an attack. After ExitBattle exactly that one must be gone, hence one less at
        // the end.
        const int oneTracking = RoutineRunner::Current().Count();
        Dummy({6, 0, 6});
        StepSeconds(3);
        unit.ExitBattle();
        StepSeconds(4);
        EXPECT_EQ(RoutineRunner::Current().Count(), oneTracking - 1) << id;
    }
}

TEST_F(Turrets, AShotWhoseTargetVanishedLeavesAlongTheBarrel)
{
    const ItemController &unit = Arm("sniper");
    const auto dummy = Dummy({0, 0, 12});
    dummy->GetNode().SetPosition(unit.GetNode().Position() + Vec3(10, 0, 0));
    // The sniper fires at 0.7 seconds, so at 0.4 it has turned to its target but not yet shot.
    StepSeconds(0.4f);
    dummy->GetNode().Destroy();
    ASSERT_TRUE(StepUntil([] { return !Shots().empty(); }, 1));
    EXPECT_NEAR(EulerAngles(Shots()[0]->GetNode().Rotation()).y, 90, 3);
}

TEST_F(Turrets, AMachineGunFansItsBurstsOutOnceItsTargetIsGoneAndThenRests)
{
    const ItemController &unit = Arm("machine_gun");
    const auto dummy = Dummy({0, 0, 12});
    dummy->GetNode().SetPosition(unit.GetNode().Position() + Vec3(10, 0, 0));
    // Just before the first burst at 0.4 seconds. The next wait ends at 0.96, after the third
    // burst at 0.8.
    StepSeconds(0.36f);
    dummy->GetNode().Destroy();
    StepSeconds(0.6f);
    std::vector<float> headings;
    for (const ItemProjectile *shot : Shots())
        headings.push_back(EulerAngles(shot->GetNode().Rotation()).y);
    EXPECT_THAT(headings, Pointwise(FloatNear(2), {85, 85, 90, 90, 95, 95}));

    Dummy({-8, 0, 0});
    StepSeconds(0.8f);
    // The new enemy is on the other side, yet the gun still points to 90, because its next attack
    // is not due until 2.6 seconds.
    EXPECT_NEAR(EulerAngles(unit.RotateAbleBodies->Child(0).Rotation()).y, 90, 4);
}

TEST_F(Turrets, OnlyShellsAndJetMissilesHurtTheirTargetsNeighbour)
{
    for (const auto &[id, bursts] : {std::pair("cannon", false), {"big_cannon", true}, {"fighter_jet", true}})
    {
        StartAfresh();
        Arm(id);
        const auto target = Spawn("drone", {-5, 0, 7}), neighbour = Spawn("drone", {-6.2f, 0, 8});
        // Stops at the first damage, before a later shot could reach the neighbour and blur the
        // result. The two aircraft are about 1.6 apart.
        ASSERT_TRUE(StepUntil([&] { return DamageTo(target) + DamageTo(neighbour) > 0; }, 3)) << id;
        EXPECT_EQ(DamageTo(target) == DamageTo(neighbour), bursts) << id;
    }
}

TEST_F(Turrets, ACriticalHitIsMultipliedBeforeItIsRoundedDown)
{
    StatsOf("sniper").Damage = 4.9f;
    // A chance above 100 makes the hit critical on every roll.
    StatsOf("sniper").CritChance = 101;
    Arm("sniper");
    const auto dummy = Dummy({0, 0, 12});
    StepSeconds(1.5f);
    // Doubling 4.9 gives 9.8, which is rounded down to 9. Rounding first would give 4 and then 8.
    EXPECT_EQ(DamageTo(dummy), 9);
}

TEST_F(Turrets, TheLaserJumpsToFourEnemiesEverWeaker)
{
    StatsOf("laser").Damage = 100;
    StatsOf("laser").Range = 9;
    Arm("laser");
    std::vector<Ref<EnemyController>> row;
    for (const Vec3 place : {Vec3(6, 0, 4), {6, 0, 9}, {6, 0, 14}, {6, 0, 19}, {6, 0, 24}})
        row.push_back(Dummy(place));
    EXPECT_THAT(TimesOfNew<ElectricArcEffect>(1.5f), Pointwise(DoubleNear(0.06), {0.6, 0.65, 0.7, 0.75}));
    std::vector<int> damage;
    std::ranges::transform(row, std::back_inserter(damage), DamageTo);
    // Each jump keeps four fifths of the damage: 100, 80, 64, then 51.2 rounded down to 51. The
    // fifth enemy is beyond the last jump.
    EXPECT_THAT(damage, ElementsAre(100, 80, 64, 51, 0));

    ClearWave();
    StepSeconds(3);
    EXPECT_THAT(Scenes::FindAll<ElectricArcEffect>(), IsEmpty());
}

TEST_F(Turrets, TheLastArcOfAFullChainWhitensButFadesOutWithTheOthers)
{
    StatsOf("laser").Range = 9;
    Arm("laser");
    for (const Vec3 place : {Vec3(6, 0, 4), {6, 0, 9}, {6, 0, 14}, {6, 0, 19}})
        Dummy(place);
    StepSeconds(1.6f);
    std::vector<ElectricArcEffect *> arcs = Scenes::FindAll<ElectricArcEffect>();
    ASSERT_THAT(arcs, SizeIs(4));
    const auto colour = [](const ElectricArcEffect *arc) { return arc->lr->GetMaterial().GetColor(); };
    for (const ElectricArcEffect *arc : arcs)
        EXPECT_NEAR(colour(arc).a, 0, 0.01f) << "all four have faded";

    // Serials grow as objects are created, so the highest belongs to the last arc. The Ref shows
    // afterwards whether the arc still exists.
    const Ref<ElectricArcEffect> last = *std::ranges::max_element(arcs, {}, &Object::Serial);
    StepSeconds(1.2f);
    ASSERT_TRUE(last);
    EXPECT_EQ(colour(last.Get()), colors::white.WithAlpha(0));
}

// Sunk in the middle of an attack: the gun's windup, the laser's charge, the drone's dive.
TEST_F(Turrets, ASunkShipsWeaponsFallSilentInMidAttack)
{
    const struct
    {
        const char *item, *clip;
        float intoAttack;
    } cases[] = {{"cannon", "Cannon", 0.1f}, {"laser", "Laser", 0.3f}, {"drone", "Drone", 0.4f}};
    for (const auto &each : cases)
    {
        StartAfresh();
        Arm(each.item);
        const auto dummy = Dummy({-3, 0, 7});
        // Each moment lies before the weapon's first effect, such as 0.1 against the cannon's shot
        // at 0.55, so any sound or damage counted later would come from a sunk ship.
        StepSeconds(each.intoAttack);
        Ship().Die();
        StepSeconds(3);
        EXPECT_EQ(platform.speaker.TimesPlayed(each.clip), 0) << each.item;
        EXPECT_EQ(DamageTo(dummy), 0) << each.item;
    }
}

using Flyers = WeaponTest;

TEST_F(Flyers, AJetTakesEachSideInTurnAndReloadsOnlyOnDeck)
{
    const ItemController &unit = Arm("fighter_jet");
    Dummy({0, 0, 12});
    const auto side = [&unit] { return unit.ItemVisual->LocalPosition().x; };
    StepSeconds(3.5f);
    const float first = side();
    EXPECT_GT(std::abs(first), 5);
    // The card stays full for as long as the jet is away. It drops only when the reload begins on
    // deck.
    EXPECT_EQ(CardFill(unit), 1);
    StepSeconds(3.6f);
    EXPECT_EQ(side(), 0);
    EXPECT_LT(CardFill(unit), 0.2f);
    StepSeconds(5.6f);
    // The second flight goes to the opposite side, so its offset is the first one with the sign
    // turned.
    EXPECT_NEAR(side(), -first, 1);
}

TEST_F(Flyers, AHelicopterStillWaitingToStartStaysOnDeckInPort)
{
    ItemController &unit = Arm("helicopter");
    Dummy({0, 0, 12});
    ASSERT_TRUE(StepUntil([&unit] { return !unit.IsAttackPending(); }));
    // The enemy is still there, so only the battle's end holds it back.
    unit.ExitBattle();
    StepSeconds(4);
    EXPECT_THAT(unit.ItemVisual->LocalPosition(), IsNear(Vec3(0)));
    EXPECT_EQ(platform.speaker.TimesPlayed("HeliFly"), 0);
}

TEST_F(Flyers, AHelicopterWithNoEnemyLeftStaysAndReloads)
{
    const ItemController &unit = Arm("helicopter");
    const auto dummy = Dummy({0, 0, 12});
    ASSERT_TRUE(StepUntil([&unit] { return !unit.IsAttackPending(); }));
    dummy->Die();
    // A fill below 1 means that the reload has begun, although the helicopter never took off.
    EXPECT_TRUE(StepUntil([&unit] { return CardFill(unit) < 1; }, 1.1f));
    EXPECT_THAT(unit.ItemVisual->LocalPosition(), IsNear(Vec3(0)));
}

TEST_F(Flyers, AHelicoptersTimeToShootRunsOutWhileTheGameIsFrozen)
{
    const ItemController &unit = Arm("helicopter");
    Dummy({0, 0, 12});
    StepSeconds(4);
    Freeze();
    // Together with the 4 seconds before, this passes the 16 within which a helicopter's attack is
    // done, so at most one more shot may follow the thaw.
    StepSeconds(13);
    Clock::SetTimeScale(1);
    EXPECT_THAT(TimesOfNew<ItemProjectile>(5), SizeIs(Le(1)));
    EXPECT_TRUE(StepUntil([&unit] { return CardFill(unit) < 1; }, 8));
}

TEST_F(Flyers, ADroneLiftsInFrozenTimeButDoesNotDash)
{
    const ItemController &unit = Arm("drone");
    const auto dummy = Dummy({0, 0, 12});
    Step(2);
    Freeze();
    StepSeconds(0.3f);
    // The lift is seen in the scale, which reaches 1.6 in frozen time, while the position does not
    // change until the clock runs.
    EXPECT_THAT(unit.ItemVisual->LocalScale(), IsNear(Vec3(1.6f)));
    StepSeconds(2);
    EXPECT_THAT(unit.ItemVisual->LocalPosition(), IsNear(Vec3(0)));
    EXPECT_EQ(DamageTo(dummy), 0);
}

TEST_F(Flyers, ADroneWhoseTargetVanishesHitsWhateverIsThereInstead)
{
    Arm("drone");
    const auto target = Dummy({0, 0, 12});
    StepSeconds(0.5f);
    target->GetNode().Destroy();
    Step();
    // The new enemy stands where the old one was, so a drone that keeps to its course strikes it
    // for one full hit of 10.
    const auto other = Dummy({0, 0, 12});
    StepSeconds(1);
    EXPECT_EQ(DamageTo(other), 10);
}
} // namespace
} // namespace gw
