/*
 * Plays enemies of nine kinds against the player's ship in simulated time and checks when they
 * fire, from where, and what the hull loses. A test first changes the data it needs, then starts a
 * calm battle, spawns its boats or aircraft, and steps the clock while it watches for new shots.
 * Damage is read from the ship's health, so a test that plays several rounds refills the hull
 * between them. The last two tests leave the enemies out and launch a shell or a bullet by hand,
 * to check flight, blast and lifetime alone.
 */
#include "game/enemies/EnemyProjectile.h"
#include "game/enemies/HeavyCruiserShellProjectile.h"
#include "game/enemies/strategies/AircraftStrategies.h"
#include "game/enemies/strategies/BoatStrategies.h"
#include "game/support/EnemyTest.h"

namespace gw
{
namespace
{
using testing::DoubleNear;
using testing::Pointwise;

// In the tests' data every kind deals 5 and cools down in 2 seconds.
constexpr float damage = 5;
// Within every kind's range, but clear of the hull.
const Vec3 abeam{7.5f, 0, 0};

// Pointwise also compares lengths, so a missing or an extra shot fails just as a late one does.
// The 0.08 seconds allow for a few frames at 60 a second.
auto AreAt(const std::vector<double> &seconds)
{
    return Pointwise(DoubleNear(0.08), seconds);
}

using Strategies = EnemyTest;

// The window of 5 seconds takes in the shots at 0, 2 and 4 and closes before the one due at 6. It
// also leaves the third bullet a second to land, so the damage is 3 times 5, or 15.
TEST_F(Strategies, AGunboatFiresOnceEveryCooldown)
{
    StartCalmBattle();
    Spawn("gunboat", abeam);
    EXPECT_THAT(TimesOfNew<EnemyProjectile>(5), AreAt({0, 2, 4}));
    EXPECT_EQ(DamageTaken(), 3 * damage);
}

TEST_F(Strategies, OnlyTheFirstAttackOfAKindWithAPreCooldownWaits)
{
    // With this set the first shot comes a full cooldown late, at 2 instead of 0, and the next, at
    // 4, lies beyond the 3 seconds watched.
    Kind("gunboat").preCooldown = true;
    StartCalmBattle();
    const auto boat = Spawn("gunboat", abeam);
    EXPECT_THAT(TimesOfNew<EnemyProjectile>(3), AreAt({2}));

    // Chasing and attacking again must not bring a second wait. The last shot fell at 2 and 3
    // seconds have been played, so the next is due about 1 second from here. A fresh wait of 2
    // seconds would put it outside the window of 1.5.
    boat->StateMachine().ChangeState(boat->Chase());
    EXPECT_THAT(TimesOfNew<EnemyProjectile>(1.5f), AreAt({1.05}));
}

TEST_F(Strategies, ABoatTurnsItsBowToTheShipBeforeItFires)
{
    StartCalmBattle();
    // The turn has to follow the spawn, since a gunboat fires at once from where Spawn leaves it.
    // Facing forward, it has the ship 90 degrees off its bow. The remaining 82.5 degrees at 187.5
    // a second take 0.44 seconds, which the tolerance around 0.49 covers.
    Spawn("gunboat", abeam)->GetNode().SetRotation(Euler(0, 0, 0));
    // All but 7.5 of 90 degrees, at 1.25 times 150 a second.
    EXPECT_THAT(TimesOfNew<EnemyProjectile>(1), AreAt({0.49}));
}

// Two guns make pairs of equal times. Two volleys of two shells come to 20 damage, and the second
// volley has landed before the 3 seconds are up.
TEST_F(Strategies, ACruiserLobsAShellFromEachGunOrABulletIfThatIsWhatItCarries)
{
    StartCalmBattle();
    Spawn("cruiser", abeam);
    EXPECT_THAT(TimesOfNew<HeavyCruiserShellProjectile>(3), AreAt({0, 0, 2, 2}));
    EXPECT_EQ(DamageTaken(), 4 * damage);

    // The cruiser is already in battle, so this also shows that the prefab is looked up when it
    // fires and not when it spawns. The volley due at 4 comes about 1 second into this window, now
    // as two bullets, and brings the total to 6 hits, or 30.
    StrategyOf<HeavyCruiserStrategySO>("cruiser").shellPrefab = Templates::Get("enemy_shots/bullet");
    EXPECT_THAT(TimesOfNew<EnemyProjectile>(2), AreAt({1.05, 1.05}));
    EXPECT_EQ(DamageTaken(), 6 * damage);
}

TEST_F(Strategies, ARammerHurtsTheShipOnceAndGoesDownWithTheBlow)
{
    StartCalmBattle();
    const auto rammer = Spawn("rammer", {-12, 0, 9});
    // The reference turns false when the rammer is gone. The further second gives a wrongly
    // repeated blow time to show in the damage.
    ASSERT_TRUE(StepUntil([&] { return !rammer; }, 6));
    StepSeconds(1);
    EXPECT_EQ(DamageTaken(), damage);
    EXPECT_TRUE(Worlds().AllEnemiesAlive().empty());
}

TEST_F(Strategies, ATorpedoBoatGoesRoundTheShipFromAnySideAndFiresFromAstern)
{
    StartCalmBattle();
    // The starts lie ahead, to the left, ahead on the right and astern on the right, so that the
    // way round differs each time.
    for (const Vec3 start : {Vec3(0, 0, 16), Vec3(-13, 0, 2), Vec3(11, 0, 12), Vec3(12, 0, -12)})
    {
        SCOPED_TRACE(testing::PrintToString(start));
        // The wait below ends at the first damage, so without a full hull the second start would
        // pass at once on the hits of the first.
        Ship().Health = fullHull;
        const auto boat = Spawn("torpedo_boat", start);
        ASSERT_TRUE(StepUntil([] { return DamageTaken() > 0; }, 15));
        ASSERT_TRUE(boat) << "it ran into the ship";
        // The position is read in the very step in which damage first shows, while the boat is
        // still near its firing point 8 behind the ship.
        EXPECT_THAT(FromShip(boat), IsNear({0, 0, -8}, 2));
        // The second after its death lets shots still in flight end before the next start refills
        // the hull.
        boat->Die();
        StepSeconds(1);
    }
}

// A big torpedo boat turns slowly and takes a while to find its way through boats that wait ahead of the
// ship, which is no reason to give its route up and fire from there.
TEST_F(Strategies, ASlowTorpedoBoatHeldUpByACrowdAheadStillFiresFromAstern)
{
    // This is a reference into the shared level data, so the slower speeds must be written before
    // the boat spawns.
    LevelData &slow = Kind("torpedo_boat").levels[0];
    slow.moveSpeed = 3.2f;
    slow.turnSpeed = 140;
    StartCalmBattle();
    // Four gunboats in a row at 9 ahead stand between the ship and the torpedo boat, which starts
    // at 12 with its bow turned away.
    for (const float x : {-2.f, 0.f, 2.f, 4.f})
        Spawn("gunboat", {x, 0, 9});
    const auto boat = Spawn("torpedo_boat", {1, 0, 12});
    boat->GetNode().SetRotation(LookAlong(axis::forward));
    std::vector<Vec3> firedFrom;
    double fired = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The boat's next fire time moves on when it fires, so a rise marks an attack, and the
            // place is noted in the same step. The reference is tested first because the boat may
            // be gone by then.
            if (boat && boat->NextFireTime() > fired)
            {
                fired = boat->NextFireTime();
                firedFrom.push_back(FromShip(boat));
            }
            // Two attacks are asked for, so that a boat which finds its place once but loses it
            // again is caught too.
            return firedFrom.size() >= 2;
        },
        40));
    ASSERT_FALSE(firedFrom.empty()) << "it never fired";
    for (const Vec3 at : firedFrom)
        EXPECT_THAT(at, IsNear({0, 0, -8}, 2.5f));
}

// Boats that fire from range jostle one another on the way and where they wait, and must never be pushed onto
// the hull, nor kept from firing for good. Corners cut wide make the crowding worse. Each seed starts the
// packs in other places; on the second, torpedo boats of a pack are held off the firing point by one that
// waits there already, and fire only because they give their routes up.
TEST_F(Strategies, PacksOfBoatsThatFireFromRangeNeverTouchTheHull)
{
    for (const std::uint64_t seed : {1, 11})
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // The seed goes in before the relaunch and the strategy is changed after it, for each seed
        // anew, so that both hold in the battle that follows.
        platform.seed = seed;
        Relaunch();
        StrategyOf<TorpedoBoatStrategySO>("torpedo_boat").arriveThreshold = 1.7f;
        StartCalmBattle();
        // Two kinds with 16 packs of 4 make 128 boats for each seed. Even approaches come from the
        // left and odd ones from the right.
        for (const std::string kind : {"torpedo_boat", "gunboat"})
            for (int approach = 0; approach < 16; ++approach)
            {
                SCOPED_TRACE(kind + " approach " + std::to_string(approach));
                // So many packs would sink even this hull, and a lost run stops every boat.
                Ship().Health = fullHull;
                const auto side = approach % 2 ? EnemySpawnPosition::Right : EnemySpawnPosition::Left;
                // A next fire time later than the moment of spawning is taken as proof that the
                // boat has fired, so the moment must be read before the pack appears.
                const double spawnedAt = Clock::Now();
                std::vector<Ref<EnemyController>> pack;
                for (int boat = 0; boat < 4; ++boat)
                    pack.push_back(Worlds().SpawnEnemy(Kind(kind), side, StartLevel::Level2));
                StepSeconds(30);
                for (const Ref<EnemyController> &boat : pack)
                {
                    ASSERT_TRUE(boat) << "it ran into the ship";
                    EXPECT_GT(boat->NextFireTime(), spawnedAt) << "it never fired";
                    boat->Die();
                }
                StepSeconds(1);
            }
    }
}

TEST_F(Strategies, ACarrierLaunchesFirstLevelDronesFromItsHangarsInTurn)
{
    // Health is multiplied by 3 and the carrier is of a higher level, yet the drones below must
    // still have 10. Either influence leaking into them would change that number.
    World().enemyHealthMultiplier = 3;
    StrategyOf<CarrierBoatStrategySO>("carrier").dronesPerTick = 2;
    Kind("carrier").attackIdleVibes = false;
    StartCalmBattle();
    const auto carrier = Spawn("carrier", abeam, 2);
    // A reference to the live list, not a copy: the waits below see it grow, and new drones stand
    // behind the old ones from index `before` on.
    const auto &alive = Worlds().AllEnemiesAlive();

    // Two drones a launch from three hangars: the turn carries over between launches, so the six
    // drones take hangars 0, 1, 2, 0, 1, 2. Starting again at 0 would fail on the second pair.
    for (const std::vector<std::size_t> &hangars : {std::vector<std::size_t>{0, 1}, {2, 0}, {1, 2}})
    {
        const std::size_t before = alive.size();
        // The limit is just over the cooldown of 2 seconds. Stopping in the step of the launch
        // matters, because the drones are compared with their hangars before they fly off.
        ASSERT_TRUE(StepUntil([&] { return alive.size() > before; }, 2.1f));
        ASSERT_EQ(alive.size(), before + 2);
        for (std::size_t i = 0; i < 2; ++i)
        {
            EXPECT_THAT(alive[before + i]->GetNode().Position(),
                        IsNear(carrier->carrierSpawnPoints.at(hangars[i])->Position()));
            EXPECT_EQ(alive[before + i]->CurrentHP(), 10);
        }
    }
}

TEST_F(Strategies, ADroneFiresFromPointsOfItsOrbitThatLieApartAndPausesAtEach)
{
    StrategyOf<DroneStrategySO>("drone").orbitRadius = 7;
    StrategyOf<DroneStrategySO>("drone").minAngleSeparationDeg = 90;
    StartCalmBattle();
    const auto drone = Spawn("drone", abeam);

    std::optional<float> lastHeading;
    for (int volley = 0; volley < 8; ++volley)
    {
        ASSERT_TRUE(StepUntil([&] { return drone->droneIsPaused; }, 5));
        EXPECT_NEAR(Length(FromShip(drone)), 7, 1);
        const float heading = Heading(drone->droneMoveTarget - ShipPosition());
        // The first volley has no predecessor, so it is compared with the opposite heading and
        // passes with 180. Later ones must lie at least 90 degrees from the one before.
        EXPECT_GE(std::abs(AngleDelta(heading, lastHeading.value_or(heading + 180))), 90);
        lastHeading = heading;

        const double firedAt = Clock::Now();
        // Waiting for the pause to end also keeps the next round from finding the same pause and
        // counting it as a new volley.
        ASSERT_TRUE(StepUntil([&] { return !drone->droneIsPaused; }));
        EXPECT_NEAR(Clock::Now() - firedAt, 0.7, 0.02);
    }
    EXPECT_EQ(DamageTaken(), 8 * damage);
}

// Each volley is a pair, with 0.2 seconds between volleys. The second burst starts at 2 and not at
// 2.4, so the cooldown runs from the first volley. Two bursts of 6 bullets make 12 hits, or 60
// damage.
TEST_F(Strategies, ABurstDroneFiresThreeQuickVolleysAndCoolsDownFromTheFirst)
{
    StartCalmBattle();
    Spawn("burst_drone", abeam);
    EXPECT_THAT(TimesOfNew<EnemyProjectile>(3.5f),
                AreAt({0, 0, 0.2, 0.2, 0.4, 0.4, 2, 2, 2.2, 2.2, 2.4, 2.4}));
    EXPECT_EQ(DamageTaken(), 12 * damage);
}

TEST_F(Strategies, AJetHurtsOnceADiveAndABomberNever)
{
    StartCalmBattle();
    for (const auto &[kind, perDive, strikeDistance] :
         {std::tuple("jet", damage, 1.5f), std::tuple("bomber", 0.0f, 7.0f)})
    {
        SCOPED_TRACE(kind);
        Ship().Health = fullHull;
        const auto aircraft = Spawn(kind, {0, 0, 22});
        // An aircraft begins to turn when its dive is over, so this phase is the moment to take
        // stock of damage and distance.
        const auto isTurning = [&] {
            return aircraft->jetPhase == EnemyController::FighterJetPhase::Turning;
        };
        for (int dive = 1; dive <= 3; ++dive)
        {
            ASSERT_TRUE(StepUntil(isTurning, 10));
            // The hull is not refilled between dives, so a jet must stand at 5, 10 and then 15,
            // while a bomber stays at 0.
            EXPECT_EQ(DamageTaken(), float(dive) * perDive);
            // A later dive may begin too near to turn in, and then strikes as it passes.
            if (dive == 1)
            {
                EXPECT_NEAR(Length(FromShip(aircraft)), strikeDistance, 0.3f);
            }
            // The turn has to end first, or the wait of the next dive would be met at once by the
            // same turn.
            ASSERT_TRUE(StepUntil([&] { return !isTurning(); }, 10));
        }
        aircraft->Die();
    }
}

TEST_F(Strategies, ShotsAndDamageAgreeWithinAVolleyAtAnyFrameRate)
{
    struct Case
    {
        // The allowance of one attack exists because the 14 seconds may cut off just before or
        // after a volley. A cruiser counts 0 shots because its shells are not of the counted type,
        // but its two shells still allow 10 damage.
        const char *kind;
        // What one attack comes to.
        int shots;
        float damage;
    };
    const Case cases[] = {{"rammer", 0, 0},       {"gunboat", 1, 5}, {"torpedo_boat", 2, 10},
                          {"cruiser", 0, 10},     {"drone", 1, 5},   {"carrier", 6, 30},
                          {"burst_drone", 6, 30}, {"jet", 0, 5},     {"bomber", 0, 0}};
    const auto play = [this](const char *kind, float framesPerSecond) {
        // Launch and battle start run at 60 frames a second in each play, so the rates compared
        // differ only from the spawn on.
        platform.frameSeconds = 1.0f / 60;
        Relaunch();
        StartCalmBattle();
        platform.frameSeconds = 1 / framesPerSecond;
        Spawn(kind, {11, 0, 8});
        // Counting is what plays the 14 seconds, so the damage must be read after it.
        const auto shots = std::ssize(TimesOfNew<EnemyProjectile>(14));
        return std::pair(shots, DamageTaken());
    };
    for (const Case &each : cases)
    {
        const auto [shots, dealt] = play(each.kind, 60);
        // Guards the comparison itself: two runs in which nothing happened would agree perfectly.
        EXPECT_EQ(dealt > 0, each.kind != std::string("bomber")) << each.kind;
        for (const float rate : {30.0f, 144.0f})
        {
            const auto [otherShots, otherDealt] = play(each.kind, rate);
            EXPECT_LE(std::abs(otherShots - shots), each.shots) << each.kind << " at " << rate;
            EXPECT_NEAR(otherDealt, dealt, each.damage) << each.kind << " at " << rate;
        }
    }
}

TEST_F(Strategies, FrozenTimeHoldsEveryEnemyAndShotWhereItIs)
{
    StartCalmBattle();
    float heading = 0;
    // Nine enemies stand 40 degrees apart on a circle of 9 around the ship. The point of damage
    // sets off their hit flashes, so that there is an effect in progress to freeze.
    for (const char *kind :
         {"gunboat", "torpedo_boat", "cruiser", "carrier", "drone", "burst_drone", "jet", "bomber", "rammer"})
        Spawn(kind, FromHeading(heading += 40) * 9.0f)->TakeDamage(1, false);
    // In the middle of a burst, of the flashes and of the shells' flight.
    ASSERT_TRUE(StepUntil([] { return Scenes::Find<HeavyCruiserShellProjectile>() != nullptr; }));
    // Flattens the scene into one list: the damage first, then position, direction and scale for
    // each part of the enemies and shots. A shot that appears or vanishes changes the length and
    // so fails as well.
    const auto picture = [] {
        std::vector<Vec3> poses{Vec3(DamageTaken())};
        const auto note = [&poses](const auto &components) {
            for (const Component *each : components)
                for (const Node *part : each->GetNode().Children())
                    poses.insert(poses.end(), {part->Position(), part->Forward(), part->WorldScale()});
        };
        note(Scenes::FindAll<EnemyController>());
        note(Scenes::FindAll<EnemyProjectile>());
        note(Scenes::FindAll<HeavyCruiserShellProjectile>());
        return poses;
    };

    // One step is taken at scale 0 before the picture, so that the comparison starts from a frame
    // that is already frozen.
    Clock::SetTimeScale(0);
    Step();
    std::vector<testing::Matcher<Vec3>> frozen;
    for (const Vec3 pose : picture())
        frozen.push_back(IsNear(pose));
    // Eight seconds would hold four cooldowns if time ran.
    StepSeconds(8);
    EXPECT_THAT(picture(), testing::ElementsAreArray(frozen));

    Clock::SetTimeScale(1);
    // Proves that the battle was held and not ended: once time runs again, the hull suffers within
    // a second.
    const float before = DamageTaken();
    StepSeconds(1);
    EXPECT_GT(DamageTaken(), before);
}

using EnemyShots = EnemyTest;

TEST_F(EnemyShots, AShellBurstsAtItsPointHoweverLongItsStepAndHurtsOnlyWithinItsRadius)
{
    StartCalmBattle();
    platform.frameSeconds = 0.1f;
    // The burst that falls 3.5 wide of the ship lies outside the radius of 3 and comes first, so
    // the total is still 0. The one 2.5 wide then adds its 7.
    for (const auto &[miss, dealt] : {std::pair(3.5f, 0), std::pair(2.5f, 7)})
    {
        // Steps of 4 from 10 away would swing between 2 short and 2 beyond.
        const Vec3 point = ShipPosition() + axis::right * miss;
        const Ref<Node> shell = Templates::Get("enemy_shots/shell").Instantiate(point + axis::right * 10.0f);
        shell->Get<HeavyCruiserShellProjectile>()->Initialize(Ship().GetNode(), point, 40, 3, {}, 7,
                                                              noRotation);
        // Three steps of 4 cover 12, more than the 10 to go, so the shell must stop at its point
        // in the third step and burst there.
        Step(3);
        EXPECT_FALSE(shell);
        EXPECT_EQ(DamageTaken(), dealt);
    }
}

TEST_F(EnemyShots, ABulletThatMissesFliesOnForSixSecondsOrUntilTheRunEnds)
{
    StartCalmBattle();
    // The path runs parallel to the ship's length, 9 to its side, so the bullet cannot hit.
    const Vec3 start = ShipPosition() + Vec3(9, 0, -10);
    const auto fire = [&]() -> Ref<Node> {
        Node &bullet = Templates::Get("enemy_shots/bullet").Instantiate(start);
        bullet.Get<EnemyProjectile>()->Initialize(start + Vec3(0, 0, 10), 1, 5, {}, std::nullopt, {});
        return bullet;
    };
    const Ref<Node> first = fire();
    // At 5 a second the bullet covers 29 in 5.8 seconds. It passed its target, 10 ahead, after 2
    // seconds without stopping there.
    StepSeconds(5.8f);
    EXPECT_THAT(first->Position(), IsNear(start + Vec3(0, 0, 29), 0.1f));
    const Ref<Node> second = fire();
    // The first bullet is now 6.1 seconds old and gone, while the second has flown for 0.3 and can
    // vanish in the next step only because the run ends.
    StepSeconds(0.3f);
    EXPECT_FALSE(first);

    Ship().Die();
    Step();
    EXPECT_FALSE(second);
}
} // namespace
} // namespace gw
