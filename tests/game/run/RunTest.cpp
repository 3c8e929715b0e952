/*
 * Plays runs through their phases, from port to battle to port and on to a win or a loss, and
 * checks what each change of phase leaves behind in gold, prices, camera, radar, bag and reports.
 * Several tests interrupt a change halfway, by a battle, a loss or a scene load, and then step on
 * long enough for any leftover step to show itself. Changes to the world's configuration come
 * before the run starts, since the run is played from them.
 */
#include "engine/render/Camera.h"
#include "engine/render/SpriteView.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "game/bag/BSGrid.h"
#include "game/bag/BSGridCell.h"
#include "game/bag/BSGridItem.h"
#include "game/bag/BSManager.h"
#include "game/hud/GameUIManager.h"
#include "game/hud/ProgressBarController.h"
#include "game/run/BattlePhase.h"
#include "game/run/PhaseActions.h"
#include "game/run/SceneNames.h"
#include "game/ship/PlayerShipController.h"
#include "game/ship/ShipVisual.h"
#include "game/support/GameTest.h"

#include <climits>

namespace gw
{
namespace
{
using namespace testing;

class Voyage : public GameTest
{
protected:
    static Node &BagCanvas() { return *BSManager::Instance()->Mod.BSCanvas; }
    static float RadarAlpha() { return Ship().ShipVisual->RadarParent->GetColor().a; }

    // Keeps only the publisher's lines about the game and cuts off their prefix of 17 characters,
    // so "[Publisher] Game started: World1, Wave1" becomes "started: World1, Wave1". The order is
    // that of the log, which ElementsAre relies on.
    std::vector<std::string> Reports() const
    {
        std::vector<std::string> reports;
        for (const std::string &line : infos)
            if (line.starts_with("[Publisher] Game "))
                reports.push_back(line.substr(17));
        return reports;
    }

    // Stops a tenth of a second after the canvas appears, while the bag is still on its way and no
    // offer has been rolled. The tests that interrupt the opening depend on this moment.
    void StepIntoTheBagsSlide()
    {
        ASSERT_TRUE(StepUntil([] { return BagCanvas().IsActive(); }));
        StepSeconds(0.1f);
    }
};

TEST_F(Voyage, BeginsAfreshWhateverTheLastOneLeftBehind)
{
    // Index 2 is the third world, and its lock has to be open for the run to start there. The wave
    // and the purchases are leftovers that must not count: the run begins at Wave1 with the first
    // prices, 10 and 20.
    storedAtStart.insert(storedAtStart.end(), {{"CurrentWorldIndex", 2},
                                               {"WorldLocked_2", 0},
                                               {"CurrentWaveIndex", 1},
                                               {"world_13_reroll_purchases", 4},
                                               {"world_13_grid_purchases", 4}});
    StartRun();

    EXPECT_EQ(Game().InGameGold(), 100);
    EXPECT_EQ(Preferences::GetInt("CurrentWaveIndex", -1), 0);
    EXPECT_EQ(Game().GetCurrentRerollCost(), 10);
    EXPECT_EQ(Game().GetCurrentGridCost(), 20);
    EXPECT_FALSE(Game().World1Start->IsActive());
    EXPECT_TRUE(Game().World2Start->IsActive());
    EXPECT_THAT(Reports(), ElementsAre("started: World3, Wave1"));
}

TEST_F(Voyage, GoesFromPortToBattleToPortAndOnToVictory)
{
    // Leaves two waves, so the first victory leads back to port and the second one to Win.
    World().waveConfigs.pop_back();
    OpenBag();
    EXPECT_THAT(Camera::Main()->GetNode().Position(), IsNear({0, 32.75f, -21.84f}));
    EXPECT_EQ(Camera::Main()->Size(), 10);
    // Uses one of the three offers. The other two are sold when the battle starts, so the 100 of
    // the start become 100 + 2 * 2 + 20 = 124 by the next port.
    Place("cannon", {1, 3});

    TapBattle();
    StepSeconds(1.1f);
    EXPECT_EQ(Camera::Main()->Size(), 27);
    EXPECT_EQ(RadarAlpha(), 1);
    EXPECT_THAT(Tray(), IsEmpty());
    EXPECT_EQ(Game()._containerRectTransform->ChildCount(), 1);

    ASSERT_TRUE(StepUntilPhase(PhaseType::Seaport));
    OpenBag();
    // The two offers left in the tray fetched 2 each, and the wave 20.
    EXPECT_EQ(Game().InGameGold(), 124);
    EXPECT_EQ(RadarAlpha(), 0);
    EXPECT_EQ(Game()._containerRectTransform->ChildCount(), 0);
    EXPECT_THAT(Grid().Items, SizeIs(1));

    TapBattle();
    ASSERT_TRUE(StepUntilPhase(PhaseType::Win));
    // Read at the moment of the win and compared three seconds later, so that a payment that comes
    // late is noticed too.
    const int gold = Game().InGameGold();
    StepSeconds(3);
    EXPECT_EQ(Game().InGameGold(), gold) << "the last wave pays nothing";
    EXPECT_EQ(Worlds().CurrentWaveIndex(), 0);
    EXPECT_FALSE(Hud().ProgressBarController->GetNode().IsActive());
    EXPECT_THAT(Reports(), ElementsAre("started: World1, Wave1", "completed: World1, Wave1, score 100",
                                       "started: World1, Wave2", "completed: World1, Wave2, score 100"));
}

TEST_F(Voyage, ALossReportsTheWaveThatWasFoughtOnce)
{
    SetCalmWaves(3);
    StartBattle();
    ClearWave();
    StartBattle();
    // The second hit strikes a ship that is already lost and must not report the loss again. The
    // report has to name Wave2, the wave that was fought, although the stored index is back at 0
    // afterwards.
    Ship().TakeDamage(1000);
    Ship().TakeDamage(1000);
    StepSeconds(3);

    EXPECT_EQ(Game().CurrentPhaseType(), PhaseType::Lose);
    EXPECT_EQ(Preferences::GetInt("CurrentWaveIndex", -1), 0);
    EXPECT_EQ(RadarAlpha(), 0);
    EXPECT_THAT(Reports(), Contains("failed: World1, Wave2, score 0").Times(1));
}

TEST_F(Voyage, ALateShellCannotTurnAVictoryIntoADefeat)
{
    // With a single wave, clearing it wins the run, and the hit that follows would otherwise be
    // deadly.
    SetCalmWaves(1);
    StartBattle();
    ClearWave();
    Ship().TakeDamage(1000);
    EXPECT_EQ(Game().CurrentPhaseType(), PhaseType::Win);
    EXPECT_THAT(Reports(), Not(Contains(StartsWith("failed"))));
}

TEST_F(Voyage, PricesRiseWithEachPurchaseAndStopAtTheLargestNumber)
{
    World().RerollCostIncrementEachWave = 1.1f;
    StartRun();
    // The price is 10 * 1.1^n, rounded up: after two purchases 12.1 becomes 13, after five 16.1
    // becomes 17.
    for (const int price : {10, 11, 13, 14, 15, 17})
    {
        EXPECT_EQ(Game().GetCurrentRerollCost(), price);
        Game().RegisterRerollPurchase();
    }
    // After 250 purchases the price is still finite but far beyond an int, and after 100'000 it
    // overflows to infinity. Both have to be capped before the conversion, because converting a
    // float that does not fit into an int is undefined.
    for (const int purchases : {250, 100'000})
    {
        Preferences::SetInt("world_11_reroll_purchases", purchases);
        EXPECT_EQ(Game().GetCurrentRerollCost(), INT_MAX);
    }
}

TEST_F(Voyage, DebugKeysChangeTheGoldButNeverBelowNothing)
{
    World().StartGoldForThisWorld = 10;
    StartRun();
    // The 10 in hand are fewer than the key takes away. The 200 after the second key then show
    // that the gold itself stood at 0, not just its label.
    platform.TypeKey('2');
    Step(2);
    EXPECT_EQ(Hud().InGameGoldText->Text(), "0");
    platform.TypeKey('1');
    Step(2);
    EXPECT_EQ(Game().InGameGold(), 200);
}

TEST_F(Voyage, NothingCanBeBoughtOrDraggedUntilTheFreeOfferIsRolled)
{
    StartRun();
    ASSERT_TRUE(StepUntil([] { return BagCanvas().IsActive(); }));
    StepSeconds(0.4f);
    // Enough for any purchase, so the buttons can be off only because the offer has not been
    // rolled yet. The first paid roll later costs 10, which leaves 490: the free one has not
    // raised the price.
    Game().SetInGameGold(500);
    EXPECT_TRUE(Grid().IsUnlocking());
    EXPECT_FALSE(Hud().RerollButton->IsInteractable());
    EXPECT_FALSE(Hud().BuyGridButton->IsInteractable());

    OpenBag();
    EXPECT_FALSE(Grid().IsUnlocking());
    Tap(*Hud().RerollButton);
    EXPECT_EQ(Game().InGameGold(), 490);
}

TEST_F(Voyage, ABattleThatOvertakesTheOpeningRollsNoOfferAndLeavesTheBagInItsPlace)
{
    SetCalmWaves(3);
    OpenBag();
    // The first opening gives the place where the bag comes to rest. An opening that is cut short
    // must not leave the canvas at some point of its slide, or the next one would end elsewhere.
    const Vec3 rest = BagCanvas().LocalPosition();
    StartBattle();
    Ship().TakeDamage(15);
    ClearWave();
    StepIntoTheBagsSlide();

    // Switches the phase directly, without waiting for the bag to be ready. The index of 1 counts
    // the roll of the first opening alone, while the shield, down to 5 after the hit of 15, is
    // full again at 20.
    Game().SwitchPhase<BattlePhase>();
    StepSeconds(2);
    EXPECT_EQ(Worlds().currentRerollIndex, 1);
    EXPECT_EQ(Ship().currentShield, 20);
    EXPECT_TRUE(Grid().IsUnlocking());
    EXPECT_EQ(Grid().CellAt({1, 3})->cellBackgroundRenderer->GetColor().a, 0);

    ClearWave();
    OpenBag();
    EXPECT_THAT(BagCanvas().LocalPosition(), IsNear(rest));
}

TEST_F(Voyage, ALossInPortRollsNoOffer)
{
    StartRun();
    StepIntoTheBagsSlide();
    Ship().TakeDamage(1000);
    // Time enough for the rest of the opening to run, had the loss not called it off.
    StepSeconds(2);
    EXPECT_THAT(Tray(), IsEmpty());
    EXPECT_FALSE(BagCanvas().IsActive());
    EXPECT_EQ(RadarAlpha(), 0);
}

TEST_F(Voyage, ALossWhileTheBagClosesStartsNoWave)
{
    OpenBag();
    Game().SwitchPhase<BattlePhase>();
    // Hits in the gap between the switch to battle and the start of the wave.
    Ship().TakeDamage(1000);
    StepSeconds(2);
    EXPECT_THAT(Worlds().AllEnemiesAlive(), IsEmpty());
    EXPECT_FALSE(Hud().BattlePhaseUI->IsActive());
}

TEST_F(Voyage, WithoutAPortTheBagOpensAtOnceAndTheCloseUpWins)
{
    // An empty template puts no port in the sea, so the opening has none to wait for. The camera
    // must still end at the close-up of 10.
    World().portsOfWorld = {Template()};
    OpenBag();
    EXPECT_THAT(Tray(), SizeIs(3));
    EXPECT_EQ(Camera::Main()->Size(), 10);
}

TEST_F(Voyage, APressInBattleLeavesTheBagLocked)
{
    StartCalmBattleWith("cannon");
    Tap(screenSize * 0.5f);
    EXPECT_TRUE(Grid().IsUnlocking());
}

TEST_F(Voyage, CardsShrinkAsTheBagFills)
{
    StartRun();
    // The sizes do not simply fall with the number: 12 items get 135 where 5 get 130, and 25 get
    // 94 where 24 get 90. Only the length of the list matters here, so the entries that resize
    // adds will do.
    const std::pair<int, float> sizes[] = {{4, 150}, {5, 130}, {12, 135}, {13, 110},
                                           {24, 90}, {25, 94}, {30, 90}};
    for (const auto &[items, size] : sizes)
    {
        Grid().Items.resize(items);
        PhaseActions::UpdateGridCellSizeForCards();
        EXPECT_EQ(Game()._containerRectTransform->Get<GridLayout>()->CellSize(), Vec2(size)) << items;
    }
}

TEST_F(Voyage, LeavingInMidWaveTakesTheWaveAlong)
{
    // Five enemies a second apart need four seconds, so a spawner that outlived the scene load
    // would add to the list during the five seconds of waiting.
    World().waveConfigs[0].enemyTimeline[0].entries[0].count = 5;
    World().waveConfigs[0].enemyTimeline[0].entries[0].interval = 1;
    StartBattle();
    StepSeconds(0.5f);
    Scenes::Load(gameScene);
    StepSeconds(5);
    EXPECT_THAT(Worlds().AllEnemiesAlive(), IsEmpty());
    EXPECT_EQ(Worlds().CurrentWaveIndex(), 0);

    StartBattle();
    EXPECT_TRUE(Hud().ProgressBarController->GetNode().IsActive());
}
} // namespace
} // namespace gw
