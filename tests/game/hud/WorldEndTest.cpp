/*
 * Plays battles to a win or a loss, presses Continue and checks that the prize ends up in the
 * stored gold and that the right worlds are current and open. The WorldEnd helpers build on each
 * other in a fixed order: Win or Lose, then PressContinue, then WatchTheCeremony, then
 * ExpectSettled. Changes to a world's config or to storedAtStart come before Win or Lose, which
 * start the battle. PrizeCutShort ends the game at several moments after Continue and expects the
 * same result from the next launch.
 */
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/feedback/UIBlocker.h"
#include "game/hud/GameUIManager.h"
#include "game/hud/NewItem.h"
#include "game/menu/MainMenuManager.h"
#include "game/run/OwedPrize.h"
#include "game/run/SceneNames.h"
#include "game/ship/PlayerShipController.h"
#include "game/support/GameTest.h"
#include "platform/TemporaryFolder.h"

namespace gw
{
namespace
{
class WorldEnd : public GameTest
{
protected:
    static Button &Continue() { return *Hud().VictoryUI->GetInChildren<Button>(Search::All); }
    static int MetaGold() { return Preferences::GetInt("GOLD_KEY"); }
    static bool MenuIsBlocked() { return UIBlocker::Instance()->GetNode().IsActive(); }

    // One calm wave replaces the world's own waves, so clearing a single wave is enough to win it.
    void Win(int world = 0)
    {
        World(world).waveConfigs = {CalmWave()};
        StartBattle();
        ClearWave();
    }

    // With no unlocks left there are no item cards in the way, so Continue can be awaited
    // directly.
    void WinWithoutNewItems(int world = 0)
    {
        World(world).WorldEndUnlockItems.clear();
        Win(world);
    }

    void Lose()
    {
        StartRun();
        Ship().TakeDamage(1'000'000);
    }

    void PressContinue()
    {
        // A failed ASSERT leaves only this helper, not the test that called it, so later failures
        // may just follow from this one.
        ASSERT_TRUE(StepUntil([] { return Continue().IsRunning(); }, 4));
        StepSeconds(0.2f);
        Tap(Continue());
    }

    void WatchTheCeremony()
    {
        ASSERT_TRUE(StepUntil([] { return !MenuIsBlocked(); }, 4));
    }

    // Worlds up to the given one must be open and later ones locked: for world 1, indices 0 and 1
    // are open and 2 is locked.
    static void ExpectSettled(int gold, int world)
    {
        EXPECT_EQ(MetaGold(), gold);
        EXPECT_EQ(Worlds().CurrentWorldIndex(), world);
        // The addresses are compared, so an equal copy of the config would not pass.
        EXPECT_EQ(&Worlds().CurrentWorld(), &World(world));
        for (int index = 0; index < 3; ++index)
            EXPECT_EQ(Worlds().IsWorldLocked(index), index > world) << index;
        EXPECT_FALSE(OwedPrize::IsPending());
    }
};

TEST_F(WorldEnd, AVictoryShowsItsNewItemsPaysItsPrizeAndOpensTheNextWorld)
{
    World().WorldEndUnlockItems.push_back(&Config().items.Get("laser"));
    Win();
    StepSeconds(6);
    EXPECT_EQ(Hud().VictoryPrizeText->Text(), "50");
    const std::vector<NewItem *> cards = Scenes::FindAll<NewItem>();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->ItemName->Text(), "Sniper");
    // Even after six seconds Continue waits, because the cards have not been tapped yet.
    EXPECT_FALSE(Continue().IsRunning());

    Tap(Vec2(540, 960));
    PressContinue();
    // Pressing Continue pays nothing by itself; the gold arrives during the ceremony in the menu.
    EXPECT_EQ(MetaGold(), 0);
    WatchTheCeremony();
    ExpectSettled(50, 1);
    EXPECT_EQ(MainMenuManager::Instance()->TitleText->Text(), "2 - Second Sea");
}

TEST_F(WorldEnd, ADefeatPaysItsPrizeIntoAMenuThatTakesNoTapsFromItsFirstFrame)
{
    Lose();
    PressContinue();
    ASSERT_EQ(Scenes::CurrentName(), mainMenuScene);
    const std::vector<Button *> buttons = Scenes::FindAll<Button>();
    int clicks = 0;
    // Each button gets its counter before the first tap, so a tap that lands on a different button
    // is counted as well.
    for (Button *button : buttons)
        button->Clicked().Subscribe(*button, [&clicks] { ++clicks; });
    for (const Button *button : buttons)
        Tap(*button);
    EXPECT_EQ(clicks, 0);

    WatchTheCeremony();
    ExpectSettled(10, 0);
}

TEST_F(WorldEnd, ADefeatPopsItsCardWhileTheOverlayFlashes)
{
    Lose();
    const Node &card = *Hud().DefaetObj;
    const Image &overlay = *Hud().DefeatUI->GetInChildren<Image>();
    // The waits add up: the checks fall 0.1, 0.3, 0.5 and 1.1 seconds after the loss.
    StepSeconds(0.1f);
    EXPECT_GT(overlay.GetColor().a, 0.3f);
    EXPECT_GT(card.LocalScale().x, 0.3f);
    StepSeconds(0.2f);
    EXPECT_GT(card.LocalScale().x, 1.1f) << "overshooting while the overlay goes dark";
    EXPECT_LT(overlay.GetColor().a, 0.7f);
    StepSeconds(0.2f);
    EXPECT_THAT(card.LocalScale(), IsNear(Vec3(1)));

    StepSeconds(0.6f);
    EXPECT_NEAR(overlay.GetColor().a, 0.5f, 1e-3f);
    EXPECT_THAT(card.LocalScale(), IsNear(Vec3(1)));
    EXPECT_FALSE(Continue().GetNode().IsActive());
}

TEST_F(WorldEnd, APrizeTooSmallForACoinDoesNotHoldUpTheMenu)
{
    World().WorldDefaetPrize = 1;
    Lose();
    PressContinue();
    WatchTheCeremony();
    ExpectSettled(1, 0);
}

TEST_F(WorldEnd, TheLastWorldStaysCurrentWhenItIsWon)
{
    // A lock value of 0 means open. World 2 is the last of the three, so the win has to leave the
    // index at 2 instead of moving it to 3.
    storedAtStart.insert(storedAtStart.end(),
                         {{"CurrentWorldIndex", 2}, {"WorldLocked_1", 0}, {"WorldLocked_2", 0}});
    WinWithoutNewItems(2);
    PressContinue();
    WatchTheCeremony();
    ExpectSettled(50, 2);
    EXPECT_EQ(Preferences::GetInt("CurrentWorldIndex"), 2);
}

TEST_F(WorldEnd, ADefeatInTheTutorialPaysAlthoughTheMenuDoesNotStay)
{
    // With nothing stored, the menu sends the player straight on to the tutorial run. The test
    // therefore waits a fixed time instead of watching the ceremony.
    storedAtStart.clear();
    Lose();
    PressContinue();
    StepSeconds(5);
    EXPECT_TRUE(GameManager::Instance());
    ExpectSettled(10, 0);
}

// Seconds after Continue: at once, among the coins, between the swipe and the unlock, and when all is over.
class PrizeCutShort : public WorldEnd, public testing::WithParamInterface<std::tuple<float, bool>>
{
protected:
    // The saves go to a real folder so that they can outlast the relaunch.
    PrizeCutShort() { platform.saveFolder = _saves.Path(); }

private:
    TemporaryFolder _saves;
};

TEST_P(PrizeCutShort, ReachesThePlayerExactlyOnce)
{
    const auto [seconds, isKilled] = GetParam();
    WinWithoutNewItems();
    PressContinue();
    StepSeconds(seconds);
    // A quit is announced and gets one frame to be handled; a kill goes to the relaunch without
    // any notice.
    if (!isKilled)
    {
        platform.Send({PlatformEvent::Kind::Quit});
        Step();
    }

    Relaunch();
    StartIn(mainMenuScene);
    WatchTheCeremony();
    // Whether the prize was already paid or still owed when the game ended, the total must be 50:
    // 0 would mean it was lost, 100 that it was paid twice.
    ExpectSettled(50, 1);
    EXPECT_EQ(MainMenuManager::Instance()->TitleText->Text(), "2 - Second Sea");
}

// Four moments combined with quit and kill make eight runs.
INSTANTIATE_TEST_SUITE_P(WorldEnd, PrizeCutShort,
                         testing::Combine(testing::Values(0, 1.65f, 2.1f, 4), testing::Bool()));
} // namespace
} // namespace gw
