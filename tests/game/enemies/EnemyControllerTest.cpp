/*
 * Plays out battles frame by frame and checks how enemies choose their states, move, hold cells of
 * the navigation grid, take damage and die. Most tests first change an enemy's or the world's
 * data, then start a calm battle and spawn enemies at offsets from the ship. The order matters
 * where a value is read at the spawn, as the health multiplier is. The grid tests compare the
 * whole grid with the cells that ship, islands and boats say they hold, so a cell left behind or
 * freed too often shows up.
 */
#include "engine/physics/Body.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/feedback/FloatingBase.h"
#include "game/hud/HealthBar.h"
#include "game/navigation/GridManager.h"
#include "game/sea/Island.h"
#include "game/support/EnemyTest.h"

namespace gw
{
namespace
{
class Enemies : public EnemyTest
{
protected:
    static GridXZ<int> &Navigation() { return GridManager::Instance()->Grid(); }

    // Lists a cell as many times as it is held: a value of 2 gives it twice, 0 not at all.
    // Overlapping holders therefore have to match in number as well as in place. The cells come
    // out by x and then by z, which matters where the result is compared in order.
    static std::vector<Int2> TakenCells()
    {
        std::vector<Int2> cells;
        for (int x = 0; x < Navigation().Width; ++x)
            for (int z = 0; z < Navigation().Height; ++z)
                cells.insert(cells.end(), std::size_t(Navigation().GetValue(x, z)), Int2(x, z));
        return cells;
    }
};

TEST_F(Enemies, WaitUntilTheyDetectTheShipAndKeepAttackingALittleBeyondTheirRange)
{
    LevelData &stats = Kind("burst_drone").levels[0];
    // Without speed of its own the enemy stays at the distance the test gives it.
    stats.moveSpeed = 0;
    stats.detectionRange = 10;
    stats.attackRange = 5;
    Kind("burst_drone").attackIdleVibes = false;
    StartCalmBattle();
    const auto enemy = Spawn("burst_drone", {14, 0, 0});
    const Vec3 hull = enemy->GetPlayerAimPoint();

    // The order of the rows is part of the test, since the state depends on the one before. At 5.1
    // the enemy comes from chasing and goes on chasing, but at 5.7 it comes from attacking and
    // keeps at it; the attack ends between 5.7 and 5.8. At 12 it still chases, although it would
    // not have noticed the ship from there.
    for (const auto &[distance, state] : {std::pair(10.1f, &enemy->Idle()),
                                          {9.9f, &enemy->Chase()},
                                          {5.1f, &enemy->Chase()},
                                          {4.9f, &enemy->Attack()},
                                          {5.7f, &enemy->Attack()},
                                          {5.8f, &enemy->Chase()},
                                          {12.0f, &enemy->Chase()}})
    {
        enemy->GetNode().SetPosition(hull + axis::right * distance);
        Step(2);
        EXPECT_EQ(enemy->StateMachine().CurrentState(), state) << distance;
    }
}

TEST_F(Enemies, NeitherGrowNorCreepHoweverOftenTheyFire)
{
    // Each shot cuts into the wobble and the sway far from their rest.
    Kind("gunboat").levels[0].attackCooldown = 0.75f;
    StartCalmBattle();
    const auto boat = Spawn("gunboat", {-7.5f, 0, 0});
    float largest = 0;
    for (int frame = 0; frame < 20 * 60; ++frame)
    {
        Step();
        // The peak over 1,200 frames is kept, because a wobble that started from an already
        // enlarged scale would grow from shot to shot and pass 1.1.
        largest = std::max(largest, boat->GetNode().LocalScale().x);
    }
    EXPECT_NEAR(largest, 1.1f, 0.01f);
    EXPECT_THAT(FromShip(boat), IsNear({-7.5f, 0, 0}, 0.2f));

    // Leaving the attack has to bring the scale back to exactly its rest within 0.15 seconds, even
    // when a wobble was under way.
    boat->StateMachine().ChangeState(boat->Idle());
    boat->GetNode().Translate({-4, 0, 0});
    StepSeconds(0.15f);
    EXPECT_THAT(boat->GetNode().LocalScale(), IsNear(Vec3(1)));
}

TEST_F(Enemies, OnlyBoatsHurryWhileOutOfSight)
{
    StartCalmBattle();
    const auto boat = Spawn("gunboat", {30, 0, 0});
    const auto drone = Spawn("drone", {-30, 0, 0});
    Step(2);
    EXPECT_EQ(boat->MoveSpeed(), 100);
    EXPECT_EQ(drone->MoveSpeed(), 5);

    // The boat drops to its ordinary speed once it is between 16.5 and 19.5 from the ship, while
    // the drone had that speed from the start.
    ASSERT_TRUE(StepUntil([&] { return boat->MoveSpeed() == 5; }));
    EXPECT_NEAR(FromShip(boat).x, 18, 1.5f);
}

TEST_F(Enemies, ABoatSailsRoundWhatBlocksItsWay)
{
    // The short range makes the boat come past the barrier before it can fire.
    Kind("gunboat").levels[0].attackRange = 2.5f;
    StartCalmBattle();
    const auto boat = Spawn("gunboat", {9.4f, 0, 0});
    Step(2);
    const Int2 ahead = Navigation().GetXZ(ShipPosition() + Vec3(6.5f, 0, 0));
    // Int2 keeps the grid's z in y. The barrier is one cell wide and five long, from two cells
    // below the boat's straight course to two above it.
    Navigation().SetOccupiedArea(ahead.x, ahead.y - 2, {1, 5}, true);

    ASSERT_TRUE(StepUntil([&] { return IsAttacking(boat); }, 8));
    // A boat that had gone straight through would end with z near 0.
    EXPECT_GT(std::abs(FromShip(boat).z), 1.5f);
}

TEST_F(Enemies, BoatsHoldTheirCellsAndLeaveTheGridToShipAndIslandsHoweverTheyGo)
{
    Kind("cruiser").gridSize = {2, 3};
    StartCalmBattle();
    const std::vector<Int2> shipAlone = TakenCells();
    const auto cruiser = Spawn("cruiser", Navigation().GetCellCenter(17, 10) - ShipPosition());
    Spawn("drone", {-5, 0, 0});
    Step();
    // The footprint of two by three lies around cell (17, 10): three cells are centred on z, while
    // the even width takes its extra cell on the lower side, at x 16.
    EXPECT_THAT(cruiser->LastOccupiedCells(), testing::ElementsAre(Int2(16, 9), Int2(16, 10), Int2(16, 11),
                                                                   Int2(17, 9), Int2(17, 10), Int2(17, 11)));
    // Six more cells are the cruiser's alone, so the drone holds none.
    EXPECT_EQ(TakenCells().size(), shipAlone.size() + 6);

    Worlds().SpawnObstacle(ObstacleSpawnPosition::Left, 8);
    // One is shot, the rammers go down on the hull, and the rest are there when the wave ends.
    for (const float heading : {0.0f, 20.0f, 200.0f, 270.0f})
    {
        Spawn("rammer", FromHeading(heading) * 11.0f);
        Spawn("gunboat", FromHeading(heading) * 15.0f);
    }
    StepSeconds(5);
    cruiser->TakeDamage(1000, false);
    ClearWave();
    ASSERT_TRUE(StepUntilPhase(PhaseType::Seaport));
    Step();
    // The island must still be there when the wave has ended, or there would be nothing to compare
    // with; at(0) throws if it is gone.
    std::vector<Int2> shipAndIsland = Worlds().AllIslands().at(0)->LastOccupiedCells();
    ASSERT_FALSE(shipAndIsland.empty());
    std::ranges::copy(Ship().LastOccupiedCells(), std::back_inserter(shipAndIsland));
    EXPECT_THAT(TakenCells(), testing::UnorderedElementsAreArray(shipAndIsland));
}

TEST_F(Enemies, AfterAWaveAmongIslandsTheGridHoldsOnlyTheShipAndTheIslands)
{
    StartCalmBattle();
    std::vector<Ref<Island>> islands;
    // Two that overlap, and one that is half off the grid. Boats lie in their way.
    for (const Vec3 place : {Vec3(-7, 0, 12), Vec3(-6, 0, 14), Vec3(10, 0, 13)})
    {
        islands.emplace_back(World().islands[0].Instantiate(ShipPosition() + place).Get<Island>());
        islands.back()->Init(-1, 0.08f);
        Spawn("gunboat", {place.x, 0, place.z - 8});
    }
    StepSeconds(2);
    // One boat dies in the middle of the passing and the others go with the wave, so both ways of
    // giving cells back are covered.
    Worlds().AllEnemiesAlive().front()->Die();
    ClearWave();
    ASSERT_TRUE(StepUntilPhase(PhaseType::Seaport));
    Step();

    std::vector<Int2> held = Ship().LastOccupiedCells();
    for (const Ref<Island> &island : islands)
    {
        ASSERT_FALSE(island->LastOccupiedCells().empty());
        // Cells that two islands share go in twice, just as TakenCells counts them.
        held.insert(held.end(), island->LastOccupiedCells().begin(), island->LastOccupiedCells().end());
    }
    EXPECT_THAT(TakenCells(), testing::UnorderedElementsAreArray(held));

    ASSERT_TRUE(StepUntil([] { return !Scenes::Find<Island>(); }, 30));
    // With the islands gone the comparison is in order too, so the ship has to list its cells by x
    // and then by z.
    EXPECT_EQ(TakenCells(), Ship().LastOccupiedCells());
}

// Islands drift past the ship while packs of boats come for it from the island's side, from ahead and from
// astern, at different moments of the passing: some stop to fire where an island is coming, some find one in
// their way, some appear beside one. No boat may ever lie on land, whether the pack is of small boats or has
// a cruiser among them.
TEST_F(Enemies, NoBoatEverLiesOnAnIsland)
{
    using enum EnemySpawnPosition;
    StartCalmBattle();
    // Two kinds of pack, two sides and four approaches make 16 cases, each with four packs of four
    // boats.
    for (const auto *const last : {"gunboat", "cruiser"})
        for (const auto &[side, distance, approaches] :
             {std::tuple(ObstacleSpawnPosition::Left, 9.0f, std::vector{Left, UpLeft, Up, Down}),
              std::tuple(ObstacleSpawnPosition::Right, 11.0f, std::vector{Right, UpRight, Up, Down})})
            for (const EnemySpawnPosition approach : approaches)
            {
                int landed = 0;
                for (int pack = 0; pack < 4; ++pack)
                {
                    Worlds().SpawnObstacle(side, distance);
                    // The packs appear 0, 1.5, 3 and 4.5 seconds after their island, so they meet
                    // it at different points of its way.
                    StepSeconds(1.5f * static_cast<float>(pack));
                    std::vector<Ref<EnemyController>> boats;
                    for (const auto *const kind : {"gunboat", "gunboat", "gunboat", last})
                        boats.push_back(Worlds().SpawnEnemy(Kind(kind), approach, StartLevel::Level1));
                    // One flag for each boat, so that a boat lying on land for many frames counts
                    // once.
                    std::vector<bool> wasOnLand(boats.size());
                    while (Scenes::Find<Island>())
                    {
                        Step();
                        for (std::size_t i = 0; i < boats.size(); ++i)
                            for (const Island *island : Scenes::FindAll<Island>())
                                if (boats[i] && boats[i]->Footprint().Overlaps(island->Land()))
                                    wasOnLand[i] = true;
                    }
                    landed += static_cast<int>(std::ranges::count(wasOnLand, true));
                    for (const Ref<EnemyController> &boat : boats)
                        if (boat)
                            boat->Die();
                    // Lets the dead boats go before the next island is spawned.
                    StepSeconds(1);
                }
                EXPECT_EQ(landed, 0) << "of 16 boats, the last of each pack a " << last << ", approaching "
                                     << static_cast<int>(approach) << " with an island " << distance
                                     << " out";
            }
}

TEST_F(Enemies, KnockbackPushesABoatNoFasterThanItsLimitAndJoltsAnAircraft)
{
    Kind("gunboat").levels[0].moveSpeed = 2;
    // A drone that does not notice the ship stays where it is, so its whole displacement comes
    // from the knock.
    Kind("drone").levels[0].detectionRange = 0;
    StartCalmBattle();
    const auto boat = Spawn("gunboat", {10, 0, 0});
    boat->ApplyKnockback(ShipPosition(), 10);
    // Read before any step: the push of 10 has been cut to 3.6 for a boat whose own speed is 2.
    EXPECT_THAT(boat->RB()->Velocity(), IsNear({3.6f, 0, 0}));

    const auto drone = Spawn("drone", {-10, 0, 0});
    drone->ApplyKnockbackDir({0, 5, 2}, 10);
    StepSeconds(0.2f);
    // Only the z part of the direction moves the drone; the upward part, though larger, leaves its
    // height alone.
    EXPECT_THAT(FromShip(drone), IsNear({-10, 0, 1.2f}));
}

TEST_F(Enemies, TheBarAppearsWithTheFirstHitAndIgnoresTheWorldsMultiplier)
{
    World().enemyHealthMultiplier = 0.5f;
    StartCalmBattle();
    const auto weakened = Spawn("gunboat", {-10, 0, 0});
    // Changed after the first boat has spawned, which must keep the health it was given. Both
    // results fit a base of 10: half is 5, and 15.5 is rounded up to 16.
    World().enemyHealthMultiplier = 1.55f;
    const auto boat = Spawn("gunboat", {10, 0, 0});
    Step();
    const HealthBar &bar = *boat->healthBar;
    EXPECT_EQ(boat->CurrentHP(), 16);
    EXPECT_FALSE(bar.GetNode().IsActive());
    EXPECT_EQ(weakened->CurrentHP(), 5);
    EXPECT_FALSE(weakened->healthBar->GetNode().IsActive());

    boat->TakeDamage(6, false);
    EXPECT_TRUE(bar.GetNode().IsActive());
    // The bar measures against 10 and not against 16. The first hit leaves 10, which is still a
    // full bar, and the second leaves 4, which is 0.4 of it.
    EXPECT_EQ(bar._foregroundImage->FillAmount(), 1);
    boat->TakeDamage(6, false);
    EXPECT_FLOAT_EQ(bar._foregroundImage->FillAmount(), 0.4f);
}

TEST_F(Enemies, TwoKillingHitsInAFrameAreOneDeathAndEverythingThatItShowsGoesAway)
{
    StartCalmBattle();
    // Counted before the boat exists, so that the boat and whatever its death spawns must be gone
    // again at the end.
    const std::size_t nodesBefore = Scenes::Roots().size();
    const auto boat = Spawn("gunboat", {12, 0, 0});
    Step();
    const int rumblesBefore = platform.rumbles;
    boat->TakeDamage(10, false);
    // No frame passes between the hits, so the second reaches a boat that is already dead but not
    // yet removed. It still shows its number, but must not set off a second rumble.
    boat->TakeDamage(25, true);
    Step();
    EXPECT_FALSE(boat);
    EXPECT_EQ(platform.rumbles, rumblesBefore + 1);

    const auto numbers = Scenes::FindAll<FloatingBase>();
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers[0]->floatingText->Text(), "10");
    EXPECT_EQ(numbers[0]->floatingText->GetColor(), colors::white);
    EXPECT_EQ(numbers[1]->floatingText->GetColor(), colors::red);
    // The numbers stay for a little over 1.1 seconds and are gone 0.2 seconds later, so both ends
    // of their life are pinned down.
    StepSeconds(1.1f);
    EXPECT_EQ(Scenes::FindAll<FloatingBase>().size(), 2u);
    StepSeconds(0.2f);
    EXPECT_TRUE(Scenes::FindAll<FloatingBase>().empty());
    StepSeconds(2);
    // Fewer nodes are allowed, since something that was there at the start may have gone in the
    // meantime.
    EXPECT_LE(Scenes::Roots().size(), nodesBefore);
}
} // namespace
} // namespace gw
