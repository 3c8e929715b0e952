/*
 * Drives the bag with pointer drags between tray and grid and turns the outcome into short strings
 * that a test compares as a whole. Offers are set before the bag opens, because opening fills the
 * tray from them. A moved item has to settle before `Items` is read, since that also compares
 * drawn positions and state records with the cells and fails the calling test on a mismatch.
 */
#pragma once

#include "engine/render/SpriteView.h"
#include "game/bag/BSGrid.h"
#include "game/bag/BSGridCell.h"
#include "game/bag/BSGridItem.h"
#include "game/bag/BSManager.h"
#include "game/support/GameTest.h"

#include <fmt/format.h>

namespace gw
{
// The first ship's bag, in port. From the bow down, with # for a locked cell:
//
//   5 ###
//   4 ...
//   3 ...
//   2 ...
//   1 #..
//   0 ###
class BagTest : public GameTest
{
protected:
    using Names = std::vector<std::string>;

    static inline const Vec2 overTray{540, 360};
    static inline const Vec2 overOpenSea{150, 1500};

    static BSMod &Mod() { return BSManager::Instance()->Mod; }

    void OpenWith(const std::vector<Offered> &offer)
    {
        SetOffers({offer});
        OpenBag();
    }

    void Settle() { StepSeconds(Mod().InventoryMoveDuration + 0.1f); }

    static Vec2 AnchorOf(const BSGridItem &item)
    {
        // The distance between two neighbouring cells, measured on the screen, turns the offset
        // from cells into points. It is taken along x and used for y as well, so it relies on
        // cells that look square.
        const float pointsPerCell = Cell({1, 0}).x - Cell({0, 0}).x;
        return ScreenPointOf(item.GetNode()) + Vec2(item.firstCpOriginPointOffset) * pointsPerCell;
    }

    // Both put the item's anchor cell on the point.
    void Hover(const BSGridItem &item, Vec2 point) { DragAndHold(AnchorOf(item), point); }
    void Move(const BSGridItem &item, Vec2 point)
    {
        Drag(AnchorOf(item), point);
        Settle();
    }

    // "Cannon 2" in the tray, "Cannon 2 at 1,3" on the grid.
    static std::string Describe(const BSGridItem &item)
    {
        // Levels are stored from zero and shown from one. An item without cells is in the tray,
        // and the first cell of a placed one is its anchor.
        const std::string name = fmt::format("{} {}", item.ItemConfig->itemName, item.State->Level + 1);
        const std::vector<Int2> &cells = item.State->CellIndices;
        return cells.empty() ? name : fmt::format("{} at {},{}", name, cells[0].x, cells[0].y);
    }

    // The grid's items and then the tray's. Also checks that cells, records and nodes tell the same story.
    static Names Items()
    {
        Names names;
        std::vector<Int2> covered;
        std::vector<std::shared_ptr<BSGridItemState>> gridRecords, trayRecords;
        for (const Ref<BSGridItem> &item : Grid().Items)
        {
            names.push_back(Describe(*item));
            gridRecords.push_back(item->State);
            covered.insert(covered.end(), item->State->CellIndices.begin(), item->State->CellIndices.end());
            // An item listed on the grid must have a cell, or `at(0)` throws. Its node has to be
            // within a point of that cell, which fails while it is still moving.
            EXPECT_LT(glm::length(AnchorOf(*item) - Cell(item->State->CellIndices.at(0))), 1) << names.back();
        }
        for (const BSGridItem *item : Tray())
        {
            names.push_back(Describe(*item));
            trayRecords.push_back(item->State);
        }
        for (const Ref<BSGridCell> &cell : Grid().Cells)
            EXPECT_EQ(std::ranges::count(covered, cell->Index()), cell->Is(CellContentType::Full) ? 1 : 0);
        // Shared pointers compare by identity: the state must hold the very records the items use,
        // not equal copies, though in any order.
        EXPECT_TRUE(std::ranges::is_permutation(Grid().State->ItemStates, gridRecords));
        EXPECT_TRUE(
            std::ranges::is_permutation(BSManager::Instance()->inventoryState.ItemStates, trayRecords));
        return names;
    }

    static int ShownLockedCells()
    {
        return static_cast<int>(std::ranges::count_if(Grid().Cells, [](const Ref<BSGridCell> &cell) {
            return cell->Is(CellContentType::Locked) && cell->GetNode().IsActive();
        }));
    }
};
} // namespace gw
