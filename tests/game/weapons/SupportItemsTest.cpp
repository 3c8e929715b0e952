/*
 * Arms one support item at a time (shield, repair or coins) and checks what it gives over time,
 * including when the ship has sunk, time is frozen, the card is gone or the scene has changed.
 * Each test sets the item's stats before arming it, and arming lets two seconds of battle pass, so
 * starting values for the ship are set afterwards.
 */
#include "game/hud/UIParticlePooler.h"
#include "game/run/SceneNames.h"
#include "game/weapons/WeaponTest.h"

namespace gw
{
namespace
{
using SupportItems = WeaponTest;

TEST_F(SupportItems, AShieldDomeAddsWholePointsUpToTheCapacity)
{
    // Each dose of 2.5 counts as 2: 17 becomes 19, and the next stops at the capacity of 20
    // instead of 21.
    StatsOf("shield_dome").Increaseamount = 2.5f;
    const ItemController &unit = Arm("shield_dome");
    Ship().currentShield = 17;
    EXPECT_THAT(TimesOfNew<UIParticle>(1), testing::SizeIs(3));
    EXPECT_EQ(Ship().currentShield, 19);
    StepSeconds(4);
    EXPECT_EQ(Ship().currentShield, 20);
    EXPECT_TRUE(unit.IsAttackPending());
}

TEST_F(SupportItems, ARepairBayAddsAtLeastOnePointAndStopsAtAFullHull)
{
    // A dose of 0.5 is raised to 1: 98.5, 99.5, then 100. The two sounds show that a full hull
    // gets no further dose.
    StatsOf("repair_bay").Increaseamount = 0.5f;
    Arm("repair_bay");
    Ship().Health = 98.5f;
    Step(2);
    EXPECT_EQ(Ship().Health, 99.5f);
    StepSeconds(5);
    EXPECT_EQ(Ship().Health, 100);
    EXPECT_EQ(platform.speaker.TimesPlayed("Heal"), 2);
}

// Sunk in battle, or by a late shell while the battle's cards are still sliding away.
TEST_F(SupportItems, ASunkShipIsNeitherRepairedNorShieldedNorSunkAgain)
{
    for (const auto &[item, afterTheWave] :
         {std::pair("repair_bay", false), {"shield_dome", false}, {"repair_bay", true}})
    {
        // A new game for each case keeps the sound count of one from reaching the next.
        StartAfresh();
        Arm(item);
        if (afterTheWave)
            ClearWave();
        int deaths = 0;
        Ship().OnPlayerShipDie.Subscribe(Ship(), [&deaths] { ++deaths; });
        Ship().currentShield = 0;
        Ship().TakeDamage(static_cast<int>(Ship().Health));
        StepSeconds(3);
        const std::string moment = std::string(item) + (afterTheWave ? " after the wave" : "");
        EXPECT_EQ(Ship().Health, 0) << moment;
        EXPECT_EQ(Ship().currentShield, 0) << moment;
        EXPECT_EQ(platform.speaker.TimesPlayed("Heal"), 0) << moment;

        Ship().TakeDamage(1);
        EXPECT_EQ(deaths, 1) << moment;
    }
}

TEST_F(SupportItems, CoinsKeepComingInFrozenTimeAndWithoutTheirCard)
{
    StatsOf("coin_press").Increaseamount = 9.5f;
    // So long a reload keeps the item from paying again by itself; the one payment is triggered by
    // hand below.
    StatsOf("coin_press").Cooldown = 100;
    ItemController &unit = Arm("coin_press");
    const int gold = Game().InGameGold();
    unit.HandleCooldownFinished();
    Freeze();
    StepSeconds(0.25f);
    EXPECT_EQ(Game().InGameGold(), gold + 4);

    unit.ItemCard->GetNode().Destroy();
    StepSeconds(1);
    // The 9.5 comes to 10 coins, and the 6 still owed arrive after the card is destroyed.
    EXPECT_EQ(Game().InGameGold(), gold + 10);
}

TEST_F(SupportItems, CoinsStillOwedEndWithTheGameScene)
{
    StatsOf("coin_press").Increaseamount = 100;
    Arm("coin_press");
    Scenes::Load(mainMenuScene);
    Step(2);
    EXPECT_THAT(TimesOfNew<UIParticle>(8), testing::IsEmpty());
}

TEST_F(SupportItems, ACardRestartedInMidPunchKeepsItsSizeAndAStoppedOneStaysSilent)
{
    ItemCard &card = *Arm("coin_press").ItemCard;
    // Catches the card while it is enlarged, so a restart that kept the current scale would fail
    // below.
    ASSERT_TRUE(StepUntil([&card] { return card.GetNode().LocalScale().x > 1.2f; }));
    card.ResetAndRestartFill();
    EXPECT_EQ(card._fillBar->FillAmount(), 0);
    EXPECT_THAT(card.GetNode().LocalScale(), IsNear(Vec3(1)));

    StepSeconds(1);
    card.StopReloadLoop();
    const int gold = Game().InGameGold();
    StepSeconds(3);
    EXPECT_EQ(Game().InGameGold(), gold);
    EXPECT_NEAR(card._fillBar->FillAmount(), 0.75f, 0.02f);
}
} // namespace
} // namespace gw
