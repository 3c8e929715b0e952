/*
 * Checks when and where waves send their enemies and islands, when a wave ends and what the
 * progress bar makes of it, and then how the list of worlds guards its index and its locks. The
 * tests rewrite the first wave's timeline, start the battle and record the seconds at which a list
 * grows. Timelines must be set before StartBattle.
 */
#include "engine/core/Clock.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "game/enemies/EnemyController.h"
#include "game/hud/GameUIManager.h"
#include "game/hud/ProgressBarController.h"
#include "game/sea/Island.h"
#include "game/ship/PlayerShipController.h"
#include "game/support/GameTest.h"

namespace gw
{
namespace
{
using namespace testing;
using Side = EnemySpawnPosition;

class Waves : public GameTest
{
protected:
    Waves()
    {
        SetCalmWaves(3);
        // Rammers that do not move stay where they appeared, so they neither reach the ship nor
        // spoil the checks of position.
        Config().enemies.Get("rammer").levels[0].moveSpeed = 0;
    }

    static WaveConfig &FirstWave() { return World().waveConfigs[0]; }
    static auto &Alive() { return Worlds().AllEnemiesAlive(); }

    // The entry points into the configuration instead of copying the enemy, so it is good only as
    // long as that configuration stands.
    static TimedEnemyEntry Rammers(Side side, int count = 1, float interval = 0)
    {
        return {&Config().enemies.Get("rammer"), count, side, interval};
    }

    // The seconds from now at which the list grew, once for each newcomer.
    template <class List>
    std::vector<float> ArrivalsIn(const List &list, float seconds)
    {
        // Resizing to the list's length stamps only the new entries with the current time and
        // leaves the earlier ones alone. Whatever is in the list at the start gets 0, so an empty
        // result means that the list was empty all along. A list that shrinks would lose its
        // latest stamps, so nothing may be removed during the count.
        std::vector<float> arrivals;
        for (const double start = Clock::Now(); Clock::Now() < start + seconds; Step())
            arrivals.resize(list.size(), float(Clock::Now() - start));
        return arrivals;
    }
};

TEST_F(Waves, GroupsFireInTimeOrderAndTheirEntriesRunSideBySide)
{
    FirstWave().InitialDelayTime = 1;
    // The groups are out of order on purpose. All times count from the initial delay of 1, and the
    // time of -1 is taken as 0: the first of Up and both of Down come at 1, the others of Up at 3
    // and 5, and Right at 1 + 3 = 4. The entry of none adds nothing.
    FirstWave().enemyTimeline = {{3, {Rammers(Side::Left, 0)}},
                                 {-1, {Rammers(Side::Up, 3, 2), Rammers(Side::Down, 2)}},
                                 {3, {Rammers(Side::Right)}}};
    StartBattle();

    EXPECT_THAT(ArrivalsIn(Alive(), 6), Pointwise(FloatNear(0.06f), {1, 1, 1, 3, 4, 5}));
    // The fifth to arrive is the one from the right, which proves the order as well as the times.
    EXPECT_GT(Alive().at(4)->GetNode().Position().x, 15);
}

// An entry of none sends none, as the wave's total counts it, so the last kill fills the wave's share.
TEST_F(Waves, AnEntryOfNoneSendsNoneAndTheBarFillsOnlyItsShare)
{
    // Clears the calm wave that the fixture has set, so that the timeline below is all there is.
    FirstWave() = {};
    FirstWave().enemyTimeline = {{0, {Rammers(Side::Up, 0), Rammers(Side::Down, 2)}}};
    StartBattle();
    StepSeconds(0.5f);
    ASSERT_EQ(Alive().size(), 2u);
    // Goes through a copy, because a kill takes the enemy out of the list that is being walked.
    for (const Ref<EnemyController> &enemy : std::vector(Alive().begin(), Alive().end()))
        enemy->TakeDamage(1000, false);
    StepSeconds(2);
    EXPECT_THAT(Hud().ProgressBarController->fillImage->FillAmount(),
                FloatNear(1.0f / float(World().waveConfigs.size()), 0.01f));
}

TEST_F(Waves, EnemiesAppearOnTheirSideFacingTheShip)
{
    StartBattle();
    // Left and right lie 20 from the ship, the others 30: a corner of 21.2 on both axes is 30 in a
    // straight line. The place is spread at random around these middles, so the check allows 36
    // percent of the distance, 7.2 for the sides.
    const std::pair<Side, Vec3> sides[] = {{Side::Left, {-20, 0, 0}},
                                           {Side::Right, {20, 0, 0}},
                                           {Side::Up, {0, 0, 30}},
                                           {Side::Down, {0, 0, -30}},
                                           {Side::UpLeft, {-21.2f, 0, 21.2f}},
                                           {Side::UpRight, {21.2f, 0, 21.2f}},
                                           {Side::DownLeft, {-21.2f, 0, -21.2f}},
                                           {Side::DownRight, {21.2f, 0, -21.2f}}};
    for (const auto &[side, middle] : sides)
    {
        const Node &enemy =
            Worlds().SpawnEnemy(Config().enemies.Get("rammer"), side, StartLevel::Level1)->GetNode();
        const Vec3 offset = enemy.Position() - Ship().GetNode().Position();
        EXPECT_THAT(offset, IsNear(middle, Length(middle) * 0.36f));
        EXPECT_THAT(enemy.Forward(), IsNear(-Normalized(offset)));
    }
}

TEST_F(Waves, EnemiesDroppedFromOneWaveNeverJoinTheNext)
{
    FirstWave() = {};
    // The second rammer is due 15 seconds after the first, but the wave ends within three seconds
    // of the first one's death, so it is dropped.
    FirstWave().enemyTimeline = {{0, {Rammers(Side::Up, 2, 15)}}};
    StartBattle();
    StepSeconds(0.1f);
    Alive().at(0)->TakeDamage(1000, false);
    ASSERT_TRUE(StepUntilPhase(PhaseType::Seaport, 3));

    StartBattle();
    // Watches the next wave for the full 15 seconds, in which the dropped rammer would have come.
    EXPECT_THAT(ArrivalsIn(Alive(), 15), IsEmpty());
}

TEST_F(Waves, AnEmptyWaveEndsAfterASecondAndTheBossIsAnnouncedUntilItsWaveIsOver)
{
    FirstWave() = {};
    World().waveConfigs[1].IsBossWave = true;
    StartBattle();
    // The empty wave has to last beyond 0.9 seconds and be over by 1.2, which pins its end to
    // about one second.
    StepSeconds(0.9f);
    EXPECT_EQ(Game().CurrentPhaseType(), PhaseType::Battle);
    ASSERT_TRUE(StepUntilPhase(PhaseType::Seaport, 0.3f));

    StartBattle();
    EXPECT_TRUE(Hud().BossWaveText->IsActive());
    // Placed by hand, outside the timeline, to show that the end of a wave also removes enemies it
    // did not send.
    const Ref<EnemyController> survivor = Spawn("rammer", {8, 0, 0});
    ClearWave();
    EXPECT_FALSE(survivor);
    EXPECT_FALSE(Hud().BossWaveText->IsActive());
    EXPECT_EQ(Preferences::GetInt("CurrentWaveIndex"), 2);
}

// The wave counts no enemies, so there is no total that a kill could be a share of, and the bar
// has to stay at 0.
TEST_F(Waves, AKillInAWaveWithoutATotalLeavesTheProgressBarAlone)
{
    StartBattle();
    Spawn("rammer", {8, 0, 0})->TakeDamage(1000, false);
    StepSeconds(2);
    EXPECT_THAT(Alive(), IsEmpty());
    EXPECT_EQ(Hud().ProgressBarController->fillImage->FillAmount(), 0);
}

TEST_F(Waves, TheShipsDeathStopsTheSpawning)
{
    FirstWave() = {};
    // At the time of death, 0.5 seconds in, one entry is halfway through and a whole group is
    // still to come. Both have to stop.
    FirstWave().enemyTimeline = {{0, {Rammers(Side::Up, 3, 1)}}, {2, {Rammers(Side::Left)}}};
    StartBattle();
    StepSeconds(0.5f);
    const Ref<EnemyController> first = Alive().at(0);
    Ship().Die();
    // The list must be empty from the first look on, so the rammer that was already there has to
    // leave it too. Its node still exists but is switched off.
    EXPECT_THAT(ArrivalsIn(Alive(), 4), IsEmpty());
    EXPECT_FALSE(first->GetNode().IsActive());
}

TEST_F(Waves, IslandsComeOneScheduleAfterAnother)
{
    // The first schedule waits 0.5 and sends two islands a second apart, at 0.5 and 1.5. The
    // second one begins only after that last second has passed as well and waits its own 0.5: 1.5
    // + 1 + 0.5 = 3.0.
    FirstWave().obstacleSpawns = {{ObstacleSpawnPosition::Left, 2, 12, 1, 0.5f},
                                  {ObstacleSpawnPosition::Right, 1, 9, 1, 0.5f}};
    StartBattle();
    EXPECT_THAT(ArrivalsIn(Worlds().AllIslands(), 3.5f), Pointwise(FloatNear(0.08f), {0.5f, 1.5f, 3.0f}));
    EXPECT_EQ(Worlds().AllIslands().at(0)->GetNode().Position().x, -12);
    EXPECT_EQ(Worlds().AllIslands().at(2)->GetNode().Position().x, 9);
}

using Chart = GameTest;

TEST_F(Chart, TheStoredWorldStaysWithinTheList)
{
    // With both locks open only the length of the list limits the index, so 99 comes down to 2,
    // the last of three worlds. Below the list, -1 comes up to 0.
    storedAtStart.insert(storedAtStart.end(),
                         {{"CurrentWorldIndex", 99}, {"WorldLocked_1", 0}, {"WorldLocked_2", 0}});
    StartRun();
    EXPECT_EQ(&Worlds().CurrentWorld(), &World(2));
    Worlds().SetCurrentWorldIndex(3);
    EXPECT_EQ(Preferences::GetInt("CurrentWorldIndex"), 2);
    Worlds().SetCurrentWorld(-1);
    EXPECT_EQ(&Worlds().CurrentWorld(), &World(0));
}

TEST_F(Chart, EveryWorldButTheFirstIsLockedUntilItIsUnlocked)
{
    // A stored lock on the first world has to be ignored, or no world would be left to play.
    // Unlocking world 3, which is past the end, must not write a key.
    storedAtStart.emplace_back("WorldLocked_0", 1);
    StartRun();
    Worlds().UnlockWorld(1);
    Worlds().UnlockWorld(3);
    EXPECT_FALSE(Worlds().IsWorldLocked(0));
    EXPECT_FALSE(Worlds().IsWorldLocked(1));
    EXPECT_TRUE(Worlds().IsWorldLocked(2));
    EXPECT_FALSE(Preferences::Has("WorldLocked_3"));

    Worlds().ResetAllWorlds();
    EXPECT_TRUE(Worlds().IsWorldLocked(1));
}
} // namespace
} // namespace gw
