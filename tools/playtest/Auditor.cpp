#include "playtest/Auditor.h"

#include "engine/core/Log.h"
#include "game/bag/BSGrid.h"
#include "game/bag/BSGridCell.h"
#include "game/bag/BSGridItem.h"
#include "game/config/BSGridItemConfig.h"
#include "game/menu/MainMenuManager.h"
#include "game/run/GameManager.h"
#include "game/run/WorldManager.h"
#include "playtest/Screen.h"

namespace gw::playtest
{
namespace
{
void Expect(bool holds, const char *otherwise)
{
    if (!holds)
        Log::Error("{} ({})", otherwise, screen::Whereabouts());
}

// The cell key is used up, so it is not counted.
void Count(const std::vector<BSGridItem *> &items, std::map<int, int> &stock)
{
    for (const BSGridItem *item : items)
        if (item->State->ConfigID != BSGridItemConfig::cellActivationId)
            stock[item->State->ConfigID] += 1 << item->State->Level;
}
} // namespace

void Auditor::Audit()
{
    CheckGold();
    if (BSGrid *grid = screen::Grid())
    {
        CheckCells(*grid);
        CheckStock(*grid);
    }
}

void Auditor::CheckGold()
{
    Expect(!GameManager::Instance() || GameManager::Instance()->InGameGold() >= 0,
           "the run's gold is negative");
    Expect(!MainMenuManager::Instance() || MainMenuManager::Instance()->Gold() >= 0,
           "the menu's gold is negative");
}

void Auditor::CheckCells(const BSGrid &grid)
{
    for (const auto &cell : grid.Cells)
    {
        std::ptrdiff_t covers = 0;
        for (const auto &item : grid.Items)
            covers += std::ranges::count(item->State->CellIndices, cell->Index());
        Expect(covers == (cell->Is(CellContentType::Full) ? 1 : 0),
               "the full cells are not the covered ones");
    }
}

void Auditor::CheckStock(BSGrid &grid)
{
    // An item that is being dragged off the deck still hangs under the grid.
    std::vector<BSGridItem *> onDeck;
    for (const Node *child : grid.GetNode().Children())
        if (BSGridItem *item = child->Get<BSGridItem>())
            onDeck.push_back(item);
    Expect(onDeck.size() - grid.Items.size() <= 1, "an item is neither on the deck nor in the tray");

    Stock deck;
    Count(onDeck, deck);
    Stock all = deck;
    Count(screen::TrayItems(), all);

    // Only a new offer and the sale before a battle change what is in the tray, and they leave the deck
    // alone.
    const int offersRolled = WorldManager::Instance()->currentRerollIndex;
    if (_grid == &grid)
        Expect(screen::IsBagOpen() && offersRolled == _offersRolled ? all == _all : deck == _deck,
               "an item was lost or doubled");
    _grid = grid;
    _deck = std::move(deck);
    _all = std::move(all);
    _offersRolled = offersRolled;
}
} // namespace gw::playtest
