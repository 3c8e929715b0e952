/*
 * Plays the first-run tutorial through to the bought cell, both as the hand shows it and against
 * random input. The static Phase flags of FTUEManager drive it: a helper waits for a flag and then
 * does what that step asks. PlayUpToTheMerge covers the first battle and MergeAndFight the second,
 * so they are called in that order. The seeded tests mix the right moves of Obey with the random
 * ones of Meddle, and must still reach Completed().
 */
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/bag/BSGrid.h"
#include "game/bag/BSGridCell.h"
#include "game/bag/BSGridItem.h"
#include "game/hud/GameUIManager.h"
#include "game/run/SceneNames.h"
#include "game/support/GameTest.h"
#include "game/tutorial/FTUEManager.h"

#include <random>

namespace gw
{
namespace
{
class FirstRun : public GameTest
{
protected:
    FirstRun()
    {
        // The base class stores both tutorials as completed. Without those keys this one runs.
        storedAtStart.clear();
        SetCalmWaves(4);
    }

    static FTUEManager &Tutorial() { return *Scenes::Find<FTUEManager>(); }
    static Vec2 OnScreen(const Node &node) { return Vec2(Camera::Main()->WorldToScreen(node.Position())); }

    // The flag is taken by reference so that each frame reads its present value. A copy would stay
    // as it was at the call.
    void WaitFor(const bool &flag)
    {
        ASSERT_TRUE(StepUntil([&flag] { return flag; }, 12));
    }

    void CloseHowToPlay()
    {
        StartRun();
        StepSeconds(3.1f);
        Tap(*Tutorial().HowToPlayContinueButton);
    }

    // From where the hand starts to the highlight.
    void DragAsShown(const bool &step, const std::string &prompt)
    {
        WaitFor(step);
        EXPECT_EQ(Tutorial().InfoText->Text(), prompt);
        Drag(OnScreen(*Scenes::FindNode("world_hand")), OnScreen(*Tutorial()._whiteHighlight2));
        // One frame lets the tutorial notice the drop. The flag falls only if the drop was
        // accepted.
        Step();
        ASSERT_FALSE(step) << prompt;
    }

    void FightAsShown(const bool &step)
    {
        WaitFor(step);
        TapBattle();
        ClearWave();
    }

    // Returns as soon as the first battle is cleared, with a cannon and a machine gun on board.
    // Phase5 may not be set yet, so callers wait for it.
    void PlayUpToTheMerge()
    {
        CloseHowToPlay();
        DragAsShown(FTUEManager::Phase1, "Drag <color=#FFA600>Cannon</color> into your board!");
        DragAsShown(FTUEManager::Phase2, "Drag <color=#73F2F2>items</color> into your bag!");
        FightAsShown(FTUEManager::Phase3);
    }

    void MergeAndFight()
    {
        DragAsShown(FTUEManager::Phase5, "Merge <color=#73F2F2>Cannon</color> to level 2");
        FightAsShown(FTUEManager::Phase6);
        OpenBag();
    }

    // One move of what the current step asks for.
    void Obey()
    {
        // Both steps use cell {1, 3}, since the second cannon merges by landing on the first.
        // Place throws when the tray lacks the item, so meddling that loses it fails the test too.
        if (FTUEManager::Phase1 || FTUEManager::Phase5)
            Place("cannon", {1, 3});
        else if (FTUEManager::Phase2)
            Place("machine_gun", {1, 2});
        else if (FTUEManager::Phase3 || FTUEManager::Phase6)
            Tap(*Hud().BattleButton);
        else if (FTUEManager::Phase7)
            Tap(*Hud().BuyGridButton);
        else if (FTUEManager::Phase9)
            Tap(Cell({0, 1}));
        else if (Hud().BattlePhaseUI->IsActive() && Game().CurrentPhaseType() == PhaseType::Battle)
            ClearWave();
    }

    // A tap or a drag between any two things that could matter, or a change of gold.
    void Meddle(std::mt19937 &dice)
    {
        // This spot lies off the board. Other tests drag an item here to take it out of the bag.
        std::vector<Vec2> spots{{540, 380}};
        for (const Button *button : Scenes::FindAll<Button>())
            spots.push_back(ScreenPointOf(button->GetNode()));
        // The remainder is taken first, so the spot is either the cell's own or one shifted by 44
        // on the screen.
        for (const Ref<BSGridCell> &cell : Grid().Cells)
            spots.push_back(Cell(cell->Index()) + Vec2(0, dice() % 2 * 44));
        // Each item is entered four times, which makes it four times as likely to be picked as a
        // single button.
        for (const BSGridItem *item : Scenes::FindAll<BSGridItem>())
            spots.insert(spots.end(), 4, OnScreen(item->GetNode()));

        // Plain remainders of mt19937 give the same picks for a seed on every standard library,
        // which the standard distributions do not promise.
        const Vec2 from = spots[dice() % spots.size()];
        const Vec2 to = spots[dice() % spots.size()];
        if (dice() % 8 == 0)
            Game().SetInGameGold(dice() % 2 * 500);
        if (dice() % 3 == 0)
            Tap(from);
        else
            Drag(from, to);
    }
};

TEST_F(FirstRun, FollowingTheHandsPacksMergesAndBuysACell)
{
    PlayUpToTheMerge();
    MergeAndFight();
    Tap(*Hud().BuyGridButton);
    StepSeconds(2);
    // Pressing the button does not finish the step. The tutorial is complete only once the
    // highlighted cell is tapped.
    EXPECT_TRUE(Tutorial().InfoText->IsRunning());
    EXPECT_FALSE(FTUEManager::Completed());

    Tap(OnScreen(*Tutorial()._whiteHighlight1));
    StepSeconds(1);
    EXPECT_TRUE(FTUEManager::Completed());
    EXPECT_TRUE(Grid().CellAt({0, 1})->Is(CellContentType::Empty));
    EXPECT_FALSE(Tutorial().InfoText->IsRunning());
    EXPECT_TRUE(Hud().RerollButton->IsInteractable());

    const int items = static_cast<int>(Grid().Items.size());
    // The same kind of drag that is refused between the steps works again once the tutorial is
    // over.
    Drag(Cell({1, 2}), {540, 380});
    EXPECT_EQ(std::ssize(Grid().Items), items - 1);
}

TEST_F(FirstRun, ItemsAndRerollAreOutOfReachBetweenTheSteps)
{
    PlayUpToTheMerge();
    ASSERT_TRUE(StepUntil([] { return !Tray().empty(); }));
    // With 500 gold, a lack of money cannot be what keeps the buttons disabled.
    Game().SetInGameGold(500);
    Step();
    EXPECT_FALSE(Hud().RerollButton->IsInteractable());
    EXPECT_FALSE(Hud().BuyGridButton->IsInteractable());

    Drag(Cell({1, 3}), {540, 380});
    EXPECT_EQ(Grid().Items.size(), 2u);
}

TEST_F(FirstRun, TheCellButtonWaitsForTheFreeOffer)
{
    PlayUpToTheMerge();
    DragAsShown(FTUEManager::Phase5, "Merge <color=#73F2F2>Cannon</color> to level 2");
    FightAsShown(FTUEManager::Phase6);
    WaitFor(FTUEManager::Phase7);
    EXPECT_THAT(Tray(), testing::IsEmpty());

    ASSERT_TRUE(StepUntil([] { return Hud().BuyGridButton->IsInteractable(); }));
    EXPECT_THAT(Tray(), testing::Not(testing::IsEmpty()));
    EXPECT_FALSE(Hud().RerollButton->IsInteractable());
}

TEST_F(FirstRun, ACellThatAKeyHasOpenedIsNotAskedFor)
{
    PlayUpToTheMerge();
    // Opens the very cell that the tutorial would have the player buy, so it must complete after
    // the second battle without a purchase.
    Grid().CellAt({0, 1})->Open();
    MergeAndFight();
    EXPECT_TRUE(FTUEManager::Completed());
}

TEST_F(FirstRun, StartedAgainItFindsNoFlagOfTheEarlierOne)
{
    PlayUpToTheMerge();
    // Leaves while a flag is set. The flags are static, so they would outlive the scene if nothing
    // cleared them.
    WaitFor(FTUEManager::Phase5);
    StartIn(mainMenuScene);
    Step(2);
    EXPECT_FALSE(FTUEManager::Phase5);
    PlayUpToTheMerge();
}

class MeddledFirstRun : public FirstRun, public testing::WithParamInterface<int>
{};

TEST_P(MeddledFirstRun, NoTapsOrDragsStrandIt)
{
    std::mt19937 dice(GetParam());
    StartRun();
    // At most 200 rounds of one right move and twelve random ones, or 2600 moves, before the run
    // counts as stranded.
    for (int round = 0; round < 200 && !FTUEManager::Completed(); ++round)
    {
        Obey();
        for (int move = 0; move < 12 && !FTUEManager::Completed(); ++move)
            Meddle(dice);
    }
    EXPECT_TRUE(FTUEManager::Completed());
    EXPECT_EQ(Game().GetRerollPurchasesCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MeddledFirstRun, testing::Range(0, 6));
} // namespace
} // namespace gw
