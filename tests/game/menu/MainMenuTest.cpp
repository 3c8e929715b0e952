/*
 * Drives the main menu through taps, swipes and stored values, and checks which page, world and
 * scene result. The tests first fill storedAtStart, then open the menu, because the stored
 * progress decides whether it stays open and which world it shows. Gold, page switches, the start
 * of a battle and the strip of world cards are covered in turn. Most position checks compare the
 * horizontal middle of a widget once it has come to rest.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/menu/MetaManager.h"
#include "game/menu/WorldSelectorUI.h"
#include "game/menu/WorldUI.h"
#include "game/support/MenuTest.h"

namespace gw
{
namespace
{
class MainMenu : public MenuTest
{
protected:
    static WorldUI &Card(int index) { return *Menu().WorldSelectorUI->WorldUIs.at(index); }
    static float MiddleOf(const Component &widget) { return ScreenPointOf(widget.GetNode()).x; }
};

TEST_F(MainMenu, SendsANewPlayerStraightToTheTutorialRun)
{
    // This removes the progress that keeps the menu open in the other tests.
    storedAtStart.clear();
    StartIn(mainMenuScene);
    Step(2);
    EXPECT_EQ(Scenes::CurrentName(), "Game");
    EXPECT_FALSE(Preferences::Has("MetaFTUECompleted"));
}

TEST_F(MainMenu, GoldIsStoredShownOnBothPagesAndNeverNegative)
{
    OpenMenu(7);
    // The key adds 50 gold, which takes the 7 to 57.
    platform.TypeKey('1');
    Step(3);
    EXPECT_EQ(Preferences::GetInt("GOLD_KEY"), 57);
    EXPECT_EQ(Menu().GoldText->Text(), "57");
    EXPECT_EQ(MetaManager::Instance()->GoldText->Text(), "57");

    // A plain sum of 57 and the largest int would overflow, so the total has to stop at that
    // largest value.
    Menu().AddGold(std::numeric_limits<int>::max());
    EXPECT_EQ(Menu().Gold(), std::numeric_limits<int>::max());

    Menu().SetGold(-5);
    EXPECT_EQ(Preferences::GetInt("GOLD_KEY"), 0);
    EXPECT_EQ(Menu().GoldText->Text(), "0");
}

TEST_F(MainMenu, TheTabsIgnoreTheShownPageAndPressesDuringASwitch)
{
    OpenMenu();
    const Node &battleTab = *Scenes::FindNode("Battle");
    // The battle page is already showing, so its tab must not even play the sound.
    Press("Battle");
    EXPECT_EQ(platform.speaker.TimesPlayed("Select"), 0);

    Tap(*Menu().MetaButton);
    // This press comes while the page is still sliding in and must not turn it back.
    Press("Battle");
    EXPECT_EQ(Menu().MetaPage->AnchoredPosition(), Vec2(0));
    EXPECT_EQ(MiddleOf(*Menu().SwitchBar), MiddleOf(*Menu().MetaButton));

    // The page covers the start button.
    Press("Start");
    Press("Battle");
    EXPECT_EQ(Scenes::CurrentName(), mainMenuScene);
    EXPECT_EQ(Menu().MetaPage->AnchoredPosition().x, -2000);
    EXPECT_EQ(MiddleOf(*Menu().SwitchBar), ScreenPointOf(battleTab).x);
}

TEST_F(MainMenu, StartDivesIntoTheCurrentWorldWhateverIsPressedMeanwhile)
{
    storedAtStart.insert(storedAtStart.end(), {{"CurrentWorldIndex", 1}, {"WorldLocked_1", 0}});
    OpenMenu();
    Tap(*Scenes::FindNode("Start"));
    // The second tap falls into the dive that Start began and must neither stop nor redirect it.
    Tap(*Menu().SettingsButton);
    StepSeconds(0.6f);
    ASSERT_EQ(Scenes::CurrentName(), "Game");
    EXPECT_EQ(&Worlds().CurrentWorld(), &World(1));
}

TEST_F(MainMenu, AStoredWorldBeyondThoseWonGivesWayToTheFurthestOneOpened)
{
    // A stored index is kept only if that world is open. For example, 999 with two worlds open
    // gives index 1, and 2 with only one open gives index 0.
    const struct
    {
        int stored;
        int worldsOpened;
        int shown;
    } cases[] = {{999, 1, 0}, {999, 2, 1}, {999, 3, 2}, {-1, 1, 0}, {1, 2, 1}, {2, 2, 1}, {2, 1, 0}};
    for (const auto &[stored, worldsOpened, shown] : cases)
    {
        SCOPED_TRACE(testing::Message() << "stored " << stored << " with " << worldsOpened << " open");
        // The previous case ended inside a battle, so each case needs a new launch before its own
        // values are stored.
        Relaunch();
        storedAtStart = {{"FTUECompleted", 1}, {"MetaFTUECompleted", 1}, {"CurrentWorldIndex", stored}};
        // World 0 needs no key to be open, so the count starts at 1 and a single open world adds
        // nothing.
        for (int world = 1; world < worldsOpened; ++world)
            storedAtStart.emplace_back(WorldManager::GetLockKey(world), 0);
        OpenMenu();

        EXPECT_EQ(Menu().TitleText->Text(), fmt::format("{} - {}", shown + 1, World(shown).worldName));
        EXPECT_EQ(MiddleOf(Card(shown)), 540);
        // The next world is locked, or there is none.
        Menu().WorldSelectorUI->Swipe(true, true);
        Step();
        EXPECT_EQ(MiddleOf(Card(shown)), 540);
        Tap(*Scenes::FindNode("Start"));
        StepSeconds(0.6f);
        ASSERT_EQ(Scenes::CurrentName(), "Game");
        EXPECT_EQ(&Worlds().CurrentWorld(), &World(shown));
    }
}

TEST_F(MainMenu, TheStripRestsOnTheCurrentWorldAndStopsAtItsEnds)
{
    storedAtStart.insert(storedAtStart.end(), {{"CurrentWorldIndex", 1}, {"WorldLocked_1", 0}});
    OpenMenu();
    EXPECT_EQ(Menu().TitleText->Text(), "2 - Second Sea");
    EXPECT_EQ(MiddleOf(Card(1)), 540);
    EXPECT_FALSE(Card(1)._lockImage->IsRunning());
    EXPECT_TRUE(Card(2)._lockImage->IsRunning());

    // The lock is lifted in the store while the menu is open, and the swipes to the right must
    // then get as far as world 2.
    Preferences::SetInt("WorldLocked_2", 0);
    for (const auto &[right, end] : {std::pair{true, 2}, {false, 0}})
    {
        // Three swipes are more than either direction needs: one leads from 1 to 2, two lead from
        // 2 back to 0. The surplus must not push the strip past its end.
        for (int swipe = 0; swipe < 3; ++swipe)
        {
            Menu().WorldSelectorUI->Swipe(right, false);
            Step(3);
        }
        StepSeconds(0.3f);
        EXPECT_EQ(Worlds().CurrentWorldIndex(), end);
        EXPECT_EQ(MiddleOf(Card(end)), 540);
    }
    EXPECT_EQ(Menu().TitleText->Text(), "1 - First Sea");
}

TEST_F(MainMenu, AnUnlockedWorldLosesItsLockBeforeItsShipAppears)
{
    OpenMenu();
    // The change plays out over time: after 0.4 seconds the lock still covers a hidden ship, and
    // after 1.1 seconds in all the ship has replaced it.
    Worlds().UnlockWorld(1);
    StepSeconds(0.4f);
    EXPECT_TRUE(Card(1)._lockImage->IsRunning());
    EXPECT_EQ(Card(1)._shipImage->Alpha(), 0);
    StepSeconds(0.7f);
    EXPECT_FALSE(Card(1)._lockImage->IsRunning());
    EXPECT_EQ(Card(1)._shipImage->Alpha(), 1);
}
} // namespace
} // namespace gw
