/*
 * Follows locked cells through both ways of opening them, a purchase and a key, with the gold,
 * prices, buttons, plate colours and shaking that change along with them. The buy button starts a
 * mode in which the locked cells are shown; a tap on one of them opens it and a tap elsewhere
 * calls the purchase off. When the mode ends, the cells are hidden and the other buttons get their
 * state back.
 */
#include "content/widgets/Widgets.h"
#include "engine/render/Material.h"
#include "engine/scene/Scenes.h"
#include "game/bag/BSShakeUtility.h"
#include "game/bag/BagTest.h"
#include "game/hud/GameUIManager.h"
#include "game/weapons/ItemController.h"

namespace gw
{
namespace
{
class BagCells : public BagTest
{
protected:
    // Three cells in the top row, one in row 1 and three in the bottom row.
    static constexpr int lockedAtStart = 7;

    // True only for an empty cell, so an unlocked cell that holds an item does not count as open.
    static bool IsOpen(Int2 index) { return Grid().CellAt(index)->Is(CellContentType::Empty); }

    void BuyCells(const std::vector<Int2> &cells)
    {
        // The mode is entered once for the whole list. Cells after the last one the mode allows
        // are tapped when it has already ended.
        Tap(*Hud().BuyGridButton);
        for (const Int2 index : cells)
            Tap(Cell(index));
        StepSeconds(0.4f);
    }
};

TEST_F(BagCells, AGridFillsInWhatItsDefinitionLeavesOutAndNeverWritesToIt)
{
    BSGridState &initial = Config().bags[0].InitialState;
    // Only one of the 3 * 6 = 18 cells is described, and as invisible, so the drone dropped there
    // must return to the tray.
    initial.CellStates = {
        std::make_shared<BSGridCellState>(BSGridCellState{CellContentType::Invisible, {2, 5}})};
    initial.ItemStates = {std::make_shared<BSGridItemState>(BSGridItemState{{{0, 1}, {0, 2}}, 2, 1, true})};
    OpenWith({{"drone"}});
    EXPECT_EQ(Grid().State->CellStates.size(), 18);
    Place("drone", {2, 5});
    EXPECT_EQ(Items(), (Names{"Cannon 3 at 0,1", "Drone 1"}));

    Move(*Grid().Items[0], Cell({1, 1}));
    // Builds the grid anew from the definition. Had the move to 1,1 been written into it, the
    // cannon would not be back at 0,1.
    BSManager::Instance()->PrepareGridForCurrentWorld();
    Step();
    ASSERT_EQ(Grid().Items.size(), 1);
    EXPECT_EQ(Describe(*Grid().Items[0]), "Cannon 3 at 0,1");
    EXPECT_EQ(Scenes::FindAll<BSGrid>().size(), 1);
}

TEST_F(BagCells, EachPurchaseOpensOneCellAtARisingPrice)
{
    OpenBag();
    BuyCells({{0, 1}, {0, 0}});
    EXPECT_TRUE(IsOpen({0, 1}));
    // The first tap used up the purchase, so the second found the mode closed and cost nothing.
    EXPECT_FALSE(IsOpen({0, 0}));
    EXPECT_EQ(Game().InGameGold(), 100 - 20);

    BuyCells({{1, 5}});
    EXPECT_EQ(Game().InGameGold(), 100 - 20 - 30);
    EXPECT_EQ(ShownLockedCells(), 0);
    EXPECT_THAT(BSShakeUtility::ShakeTargets(), testing::IsEmpty());
    // The cannon covers 1,4 and 1,5, so it fits only because the cell in the locked top row has
    // just been opened.
    EXPECT_EQ(Describe(Place("cannon", {1, 4})), "Cannon 1 at 1,4");
}

TEST_F(BagCells, ADoubleWaveSellsASecondCellForWhateverIsLeft)
{
    World().atWhichWaveGridX2 = {0};
    World().StartGoldForThisWorld = 25;
    OpenBag();
    // The first cell costs 20 of the 25 gold. The second would cost 30, but takes the remaining 5.
    BuyCells({{0, 1}});
    EXPECT_TRUE(Grid().IsInUnlockMode());
    Tap(Cell({0, 0}));
    EXPECT_TRUE(IsOpen({0, 0}));
    EXPECT_FALSE(Grid().IsInUnlockMode());
    EXPECT_EQ(Game().InGameGold(), 0);
}

TEST_F(BagCells, ATapAnywhereElseCallsThePurchaseOff)
{
    OpenBag();
    // Kept as a reference so that each check reads the plate's present colour.
    const Material &plate = Place("cannon", {1, 3}).ItemController->ItemGridBG->GetMaterial();
    for (const Vec2 point :
         {Cell({2, 2}), Cell({1, 3}), overOpenSea, ScreenPointOf(Hud().BattleButton->GetNode())})
    {
        Tap(*Hud().BuyGridButton);
        StepSeconds(1.1f);
        EXPECT_EQ(ShownLockedCells(), lockedAtStart);
        EXPECT_EQ(plate.GetColor(), (Color{0, 0, 0, 0.75f}));

        Tap(point);
        StepSeconds(1.1f);
        EXPECT_EQ(ShownLockedCells(), 0);
        EXPECT_EQ(plate.GetColor(), colors::white);
        EXPECT_EQ(Game().InGameGold(), 100);
        // The last point is the battle button: the tap on it must end the purchase without
        // starting the battle.
        EXPECT_EQ(Game().CurrentPhaseType(), PhaseType::Seaport);
    }
}

TEST_F(BagCells, OtherButtonsGetBackTheStateTheyHadAndPurchasesWaitForTheRules)
{
    World().StartGoldForThisWorld = 25;
    OpenBag();
    const Canvas &canvas = widget::ScreenCanvas("Others");
    const Button &live = widget::TapArea(canvas, widget::OnScreen(10, 10, 10, 10));
    Button &dead = widget::TapArea(canvas, widget::OnScreen(30, 10, 10, 10));
    dead.SetInteractable(false);

    Tap(*Hud().BuyGridButton);
    EXPECT_FALSE(live.IsInteractable());
    Tap(Cell({0, 1}));
    EXPECT_TRUE(live.IsInteractable());
    EXPECT_FALSE(dead.IsInteractable());
    EXPECT_FALSE(Hud().RerollButton->IsInteractable()) << "5 gold are left";
}

TEST_F(BagCells, TheKeyShowsTheLockedCellsAndOpensOneForFree)
{
    OpenWith({{"cell_key"}, {"drone"}});
    // 1,1 is already open, so there is nothing for the key to unlock: the drop sends it back to
    // the tray.
    Hover(Offer("cell_key"), Cell({1, 1}));
    EXPECT_EQ(ShownLockedCells(), lockedAtStart);
    Drop();
    Settle();
    EXPECT_EQ(ShownLockedCells(), 0);
    EXPECT_EQ(Items(), (Names{"Cell Key 1", "Drone 1"}));

    Place("cell_key", {2, 5});
    Place("drone", {2, 5});
    EXPECT_EQ(Items(), Names{"Drone 1 at 2,5"});
    EXPECT_EQ(ShownLockedCells(), 0);
    EXPECT_EQ(Game().InGameGold(), 100);
    // The key does not count as a purchase, so it leaves the price of the next cell alone.
    EXPECT_EQ(Game().GetGridPurchasesCount(), 0);
}

TEST_F(BagCells, ShakingCellsAndVanishedShakersDoNotUpsetADrag)
{
    OpenWith({{"drone"}});
    Node &doomed = Node::Create("Doomed");
    BSShakeUtility::BeginShake(doomed, Mod());
    doomed.Destroy();
    BSGridCell &cell = *Grid().CellAt({2, 2});
    cell.BeginShake();
    Place("drone", {1, 1});
    EXPECT_EQ(Items(), Names{"Drone 1 at 1,1"});

    cell.BeginShake();
    // Exactly one entry also shows that neither the destroyed node nor the cell's earlier shake
    // has been left in the list.
    EXPECT_THAT(BSShakeUtility::ShakeTargets(), testing::ElementsAre(&cell.GetNode()));
    cell.EndShake();
    Step(3);
    // The rotation must return exactly to lying flat, with no remainder of the shake.
    EXPECT_EQ(AngleBetween(cell.GetNode().Rotation(), Euler(90, 0, 0)), 0);
}
} // namespace
} // namespace gw
