/*
 * Plays the bag screen through a simulated pointer and checks where items end up, how they merge,
 * what a hover shows and how long the information panel is up. A case opens the bag with offers,
 * drags items between screen points and compares Items(), which lists the deck with its cells
 * first and then the tray. Hover leaves the drag in hand, so that PointAt can move it on until
 * Drop ends it. Levels in offers count from 0, while Items() counts them from 1.
 */
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "game/bag/BSShakeUtility.h"
#include "game/bag/BagTest.h"
#include "game/hud/ItemInfoPanel.h"
#include "game/run/DrawLayers.h"
#include "game/weapons/ItemController.h"

namespace gw
{
namespace
{
class Packing : public BagTest
{
protected:
    static std::vector<Color> Highlights()
    {
        std::vector<Color> colors;
        for (const Ref<BSGridCell> &cell : Grid().Cells)
            if (cell->highlightRenderer->GetNode().IsActive())
                colors.push_back(cell->highlightRenderer->GetColor());
        return colors;
    }

    static bool IsOnShow(const std::string &text)
    {
        return std::ranges::count(Scenes::FindAll<Label>(), text, &Label::Text) > 0;
    }

    // Neither presses nor releases, so a drag begun by Hover stays in hand.
    void PointAt(Vec2 point)
    {
        platform.MovePointer(point);
        Step();
    }
};

TEST_F(Packing, ADropEndsWhereTheRulesSendIt)
{
    OpenWith({{"cannon"}, {"machine_gun"}});
    const BSGridItem &cannon = Offer("cannon");
    const struct
    {
        const char *what;
        Vec2 point;
        Names items;
    } drops[] = {
        {"an offer half on locked cells", Cell({1, 4}), {"Cannon 1", "Machine Gun 1"}},
        {"an offer in the sea", overOpenSea, {"Cannon 1", "Machine Gun 1"}},
        {"a little off free cells", Cell({1, 3}) + Vec2(40, -40), {"Cannon 1 at 1,3", "Machine Gun 1"}},
        {"half on its own cells", Cell({1, 2}), {"Cannon 1 at 1,2", "Machine Gun 1"}},
        {"from the deck half on locked cells", Cell({0, 1}), {"Cannon 1 at 1,2", "Machine Gun 1"}},
        {"from the deck into the sea", overOpenSea, {"Cannon 1 at 1,2", "Machine Gun 1"}},
        {"from the deck to the tray", overTray, {"Machine Gun 1", "Cannon 1"}},
    };
    // The rows build on one another, as the same cannon is moved each time. It first gets onto the
    // deck in the third row, at 1,3, and the fourth moves it by one row to 1,2, where it covers a
    // cell that it held before. In the last row it joins the end of the tray, behind the machine
    // gun.
    for (const auto &[what, point, items] : drops)
    {
        Move(cannon, point);
        EXPECT_EQ(Items(), items) << what;
    }
}

TEST_F(Packing, AnItemIsCaughtAnywhereOnItsShapeAndNowhereElse)
{
    OpenWith({{"cannon"}});
    const Vec2 middle = ScreenPointOf(Offer("cannon").GetNode());
    int wrong = 0;
    // The probes lie 10 points apart, so none falls on the edges at 48 and 96. The press must
    // catch the cannon from -40 to 40 across and from -90 to 90 down, which is 9 times 19, or 171,
    // of the 345 points.
    for (int x = -70; x <= 70; x += 10)
        for (int y = -110; y <= 110; y += 10)
        {
            const Vec2 point = middle + Vec2(x, y);
            DragAndHold(point, point + Vec2(0, 100));
            wrong += bool(Game().ItemInfoPanel) != (std::abs(x) < 48 && std::abs(y) < 96);
            Drop();
            Settle();
        }
    EXPECT_EQ(wrong, 0);
}

TEST_F(Packing, ADropOnOtherItemsPushesThemToTheTrayIfThatIsAllowed)
{
    OpenWith({{"cannon"}, {"drone"}, {"big_cannon"}});
    const BSGridItem &cannon = Place("cannon", {1, 3});
    Place("drone", {2, 2});

    // The big cannon at 1,2 would overlap both the cannon and the drone. With replacing off, the
    // drop is turned down whole: both stay and the big cannon remains in the tray.
    Mod().AllowReplacement = false;
    Place("big_cannon", {1, 2});
    EXPECT_EQ(Items(), (Names{"Cannon 1 at 1,3", "Drone 1 at 2,2", "Big Cannon 1"}));

    Mod().AllowReplacement = true;
    const Vec3 onDeck = cannon.GetNode().Position();
    Hover(Offer("big_cannon"), Cell({1, 2}));
    // Gives the shake time to tilt the cannon before the drop. The rotation check below then shows
    // that no tilt stays with it in the tray.
    StepSeconds(0.1f);
    Drop();
    EXPECT_THAT(cannon.GetNode().Position(), IsNear(onDeck, 1)) << "it slides off, and does not jump";
    Settle();
    EXPECT_EQ(Items(), (Names{"Big Cannon 1 at 1,2", "Cannon 1", "Drone 1"}));
    EXPECT_EQ(AngleBetween(cannon.GetNode().Rotation(), Euler(90, 0, 0)), 0);
    EXPECT_EQ(cannon.ItemController->ItemGridBG->SortingLayer(), sorting::tray);
}

TEST_F(Packing, TwinsMergeUpToTheTopLevelAndThenOnlySwapPlaces)
{
    // Once the first cannon is placed, the tray holds levels 1, 2 and 3, so each merge yields the
    // twin of the next offer: 1 and 1 make 2, 2 and 2 make 3, 3 and 3 make 4. The second set comes
    // up when a new offer is bought.
    SetOffers({{{"cannon"}, {"cannon"}, {"cannon", 1}, {"cannon", 2}}, {{"cannon", 3}}});
    OpenBag();
    const ItemController &unit = *Place("cannon", {1, 3}).ItemController;
    for (const auto &[text, level] : {std::pair{"LEVEL 2", 1}, {"LEVEL 3", 2}, {"LEVEL MAX", 3}})
    {
        EXPECT_FALSE(unit.levelMaxIcon->IsActive());
        Drag(AnchorOf(Offer("cannon")), Cell({1, 3}));
        EXPECT_TRUE(IsOnShow(text)) << text;
        Settle();
        EXPECT_EQ(unit.currentLevel, level);
        EXPECT_EQ(unit.ItemVisual->ChildCount(), 1);
    }
    EXPECT_EQ(Items(), Names{"Cannon 4 at 1,3"});
    EXPECT_TRUE(unit.levelMaxIcon->IsActive());
    EXPECT_FLOAT_EQ(unit.levelMaxIcon->LocalScale().x, 0.4f);
    EXPECT_EQ(unit.ItemGridBG->SortingLayer(), sorting::playerShip);

    BSManager::Instance()->OnBuyNewItemButtonClicked();
    Settle();
    Place("cannon", {1, 3});
    EXPECT_EQ(Items(), (Names{"Cannon 4 at 1,3", "Cannon 4"}));
    // Both items read Cannon 4, so only the controller's address tells that the one from the deck
    // is now in the tray.
    EXPECT_EQ(Tray()[0]->ItemController, &unit);
}

TEST_F(Packing, AMergeNeedsTheSameLevelAndAnExactFitUnlessATouchIsEnough)
{
    OpenWith({{"cannon"}, {"cannon"}, {"cannon", 1}});
    const std::vector<BSGridItem *> offers = Tray();
    Move(*offers[2], Cell({1, 3}));
    Move(*offers[0], Cell({1, 3}));
    EXPECT_EQ(Items(), (Names{"Cannon 1 at 1,3", "Cannon 1", "Cannon 2"}));
    // The levels match now, but this cannon covers 1,2 and 1,3 while the other lies on 1,3 and
    // 1,4. With one cell in common it replaces the other and does not merge.
    Move(*offers[1], Cell({1, 2}));
    EXPECT_EQ(Items(), (Names{"Cannon 1 at 1,2", "Cannon 2", "Cannon 1"}));

    Mod().SingleTouchToMerge = true;
    Move(*offers[0], Cell({1, 3}));
    EXPECT_EQ(Items(), (Names{"Cannon 2 at 1,2", "Cannon 2"}));
}

TEST_F(Packing, TwinsMergeInTheTrayWhereTheyLie)
{
    OpenWith({{"laser"}, {"laser"}, {"drone", 3}, {"drone", 3}});
    const std::vector<BSGridItem *> offers = Tray();
    Move(*offers[3], AnchorOf(*offers[2]));
    EXPECT_EQ(Items(), (Names{"Laser 1", "Laser 1", "Drone 4", "Drone 4"}));

    // Read before the drag, which leaves only one of the two lasers. The merge effect has to
    // appear here, where the other laser lay still.
    const Vec3 slot = offers[0]->GetNode().Position();
    Drag(AnchorOf(*offers[1]), AnchorOf(*offers[0]));
    EXPECT_THAT(Scenes::FindNode("merge_2")->Position(), IsNear(slot));
    EXPECT_EQ(Items(), (Names{"Laser 2", "Drone 4", "Drone 4"}));
}

TEST_F(Packing, HoveringColoursTheCellsAndShakesWhatTheDropWouldAffect)
{
    OpenWith({{"cannon"}, {"drone"}, {"cannon"}});
    Node &twin = Place("cannon", {1, 3}).GetNode();
    Node &drone = Place("drone", {2, 2}).GetNode();
    const struct
    {
        Vec2 point;
        // In the rows, {2, colour} means two lit cells of that colour and {colour} a single one.
        std::vector<Color> highlights;
        std::vector<Node *> shaking;
    } spots[] = {
        {Cell({0, 2}), {2, Mod().PlaceHighlightColor}, {}},
        {Cell({1, 3}), {2, Mod().MergeHighlightColor}, {&twin}},
        {Cell({2, 2}), {2, Mod().ReplaceValidHighlightColor}, {&drone}},
        {Cell({2, 4}), {Mod().ReplaceInvalidHighlightColor}, {}},
        {overOpenSea, {}, {}},
        {Cell({1, 3}), {2, Mod().MergeHighlightColor}, {&twin}},
    };
    // The drag starts over the sea with nothing lit and stays in hand for all spots. The twin's
    // spot comes again after the sea, so lighting and shaking must also restart once they have
    // been cleared.
    Hover(Offer("cannon"), overOpenSea);
    for (const auto &[point, highlights, shaking] : spots)
    {
        PointAt(point);
        EXPECT_EQ(Highlights(), highlights);
        EXPECT_EQ(BSShakeUtility::ShakeTargets(), shaking);
    }

    EXPECT_TRUE(StepUntil([&twin] { return AngleBetween(twin.Rotation(), Euler(90, 0, 0)) > 2; }, 0.4f));
    Drop();
    EXPECT_THAT(Highlights(), testing::IsEmpty());
    EXPECT_EQ(AngleBetween(twin.Rotation(), Euler(90, 0, 0)), 0);
}

TEST_F(Packing, TheInformationPanelIsUpForAsLongAsTheDrag)
{
    UnitStats &cannon = Config().items.Get("cannon").levelStats[1];
    cannon.Damage = 10.2f;
    cannon.Cooldown = 1.25f;
    cannon.CritChance = 5;
    Config().items.Get("repair_bay").levelStats[0].Increaseamount = 2.5f;
    OpenWith({{"cannon", 1}, {"repair_bay"}, {"cell_key"}});
    const struct
    {
        const char *item;
        // Damage of 10.2 reads 11, so it is rounded up and not to the nearest, and 1.25 seconds
        // reads 1.3s. The key shows a description in place of numbers.
        Names texts;
        bool crits;
    } panels[] = {{"cannon", {"Cannon  Lvl 2", "11", "1.3s"}, true},
                  {"repair_bay", {"Repair Bay  Lvl 1", "2.5", "2.0s"}, false},
                  {"cell_key", {"Cell Key  Lvl 1", "Opens a locked cell"}, false}};
    for (const auto &[item, texts, crits] : panels)
    {
        Hover(Offer(item), overOpenSea);
        Names shown;
        for (const Label *label : Game().ItemInfoPanel->GetNode().GetAllInChildren<Label>())
            shown.push_back(label->Text());
        EXPECT_EQ(shown, texts);
        EXPECT_EQ(Game().ItemInfoPanel->critContainer->IsActiveInScene(), crits) << item;
        Drop();
        Settle();
        EXPECT_FALSE(Game().ItemInfoPanel);
    }
}

TEST_F(Packing, TheInformationPanelLeavesTheCellsInAndAroundTheDropInSight)
{
    const auto screenArea = [](Node &node) {
        // Starts inside out, with the smallest corner at 1e9 and the largest at -1e9, so that the
        // first rectangle replaces both.
        Area area{Vec2(1e9f), Vec2(-1e9f)};
        for (const UiRect *rect : node.GetAllInChildren<UiRect>())
            area = {glm::min(area.min, rect->ScreenArea().min), glm::max(area.max, rect->ScreenArea().max)};
        return area;
    };
    OpenWith({{"sniper"}, {"machine_gun"}, {"big_cannon"}});
    const float pointsPerCell = Cell({1, 0}).x - Cell({0, 0}).x;
    for (const char *item : {"sniper", "machine_gun", "big_cannon"})
    {
        Hover(Offer(item), Cell({1, 2}));
        Area nearby{Vec2(1e9f), Vec2(-1e9f)};
        for (const BSGridCell *cell : Offer(item).GetTouchedCells())
        {
            const Vec2 middle = Cell(cell->Index());
            // One and a half cells from a cell's middle reach half a cell to its own edge and one
            // whole cell beyond.
            nearby = {glm::min(nearby.min, middle - 1.5f * pointsPerCell),
                      glm::max(nearby.max, middle + 1.5f * pointsPerCell)};
        }
        const Area panel = screenArea(Game().ItemInfoPanel->GetNode());
        EXPECT_TRUE(panel.min.y >= nearby.max.y || panel.max.y <= nearby.min.y ||
                    panel.min.x >= nearby.max.x || panel.max.x <= nearby.min.x)
            << item << ": the panel's lower edge is " << nearby.max.y - panel.min.y << " points too low";
        Drop();
        Settle();
    }
}

TEST_F(Packing, ADragThatWasRefusedDoesNothingWhenItEndsInAFreedBag)
{
    OpenWith({{"cannon"}, {"drone"}});
    const BSGridItem &cannon = Place("cannon", {1, 3});
    // The lock is on at the press and off again before the release. The pointer then passes over
    // 0,2, which would take the cannon if the refused press were picked up again.
    Grid().SetIsUnlocking(true);
    Hover(cannon, Cell({2, 2}));
    Grid().SetIsUnlocking(false);
    PointAt(Cell({0, 2}));
    Drop();
    Settle();
    EXPECT_EQ(Items(), (Names{"Cannon 1 at 1,3", "Drone 1"}));
}

TEST_F(Packing, ADragThatTheLockOvertakesPutsTheItemBack)
{
    OpenWith({{"cannon"}});
    Hover(Place("cannon", {1, 3}), Cell({2, 2}));
    Grid().SetIsUnlocking(true);
    Drop();
    EXPECT_EQ(Items(), Names{"Cannon 1 at 1,3"});
    EXPECT_THAT(Highlights(), testing::IsEmpty());
    EXPECT_FALSE(Game().ItemInfoPanel);
}

TEST_F(Packing, AnItemCaughtOnItsWayToItsSlotStaysWhereItIsPut)
{
    OpenWith({{"big_cannon"}});
    // A slide of 3 seconds is still under way when the second drag takes hold, as nothing settles
    // in between. If it went on after the item was put down, it would carry the item off from 0,2.
    Mod().InventoryMoveDuration = 3;
    const BSGridItem &item = Place("big_cannon", {1, 3});
    Drag(AnchorOf(item), overTray - Vec2(100, 0));
    Move(item, Cell({0, 2}));
    EXPECT_EQ(Items(), Names{"Big Cannon 1 at 0,2"});
}

TEST_F(Packing, NoOrderOfDragsLosesOrDuplicatesAnItem)
{
    OpenWith(
        {{"drone"}, {"drone"}, {"drone", 1}, {"laser"}, {"laser"}, {"sniper"}, {"fighter_jet"}, {"cannon"}});
    Generator chance(7);
    for (int drag = 0; drag < 300; ++drag)
    {
        const std::vector<BSGridItem *> items = Scenes::FindAll<BSGridItem>();
        const auto anyItem = [&] { return AnchorOf(*items[chance.Below(int(items.size()))]); };
        // Two statements keep the order of the random draws fixed, which C++ does not promise for
        // the arguments of one call.
        const Vec2 from = anyItem();
        const Vec2 to = chance.Below(5) == 0 ? anyItem() : Cell({chance.Below(5) - 1, chance.Below(9) - 3});
        Drag(from, to);
        Step(chance.Below(20));

        // An item counts 2 to the power of its level index, so a merge keeps the sum: two of index
        // 0 count 1 + 1 and become one that counts 2. The start gives 1 + 1 + 2 for the drones, 2
        // for the lasers and 3 for the rest, which is 9.
        int worth = 0;
        for (const BSGridItem *item : Scenes::FindAll<BSGridItem>())
            worth += 1 << item->State->Level;
        ASSERT_EQ(worth, 9) << "drag " << drag;
        ASSERT_EQ(Items().size(), Scenes::FindAll<BSGridItem>().size()) << "drag " << drag;
    }
}

TEST_F(Packing, CellsThatDoNotMakeUpTheShapeTakeNoItem)
{
    OpenWith({{"machine_gun"}});
    const BSGridItem &gun = Offer("machine_gun");
    // What its two rays can find when it is dropped exactly on the line between two cells.
    for (const auto &[secondColumn, fits] : {std::pair(0, false), {1, true}, {2, false}})
    {
        // The gun is two cells wide. Column 0 gives the same cell twice and column 2 leaves a gap,
        // so only columns 0 and 1 together form its shape.
        const BSGridItem::CellList cells{Grid().CellAt({0, 3}), Grid().CellAt({secondColumn, 3})};
        EXPECT_EQ(gun.IsPlaceableOnCells(cells), fits);
        EXPECT_EQ(gun.IsReplaceableOnCells(cells), fits);
    }
}
} // namespace
} // namespace gw
