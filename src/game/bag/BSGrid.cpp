/*
 * Builds the bag's grid from a saved state, keeps the cell records in step with the items lying on
 * it, and runs the purchase of locked cells. Cells and State->CellStates share the same record
 * objects, so content written through the state shows at once in BSGridCell::Is. Initialize has to
 * come first: it sets the state and the buy button, and makes the cells before it places items on
 * them. A purchase runs from StartUnlockMode through TapCell and UnlockCell to EndUnlockMode, with
 * other buttons suspended in between.
 */
#include "game/bag/BSGrid.h"

#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteView.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "game/bag/BSGridCell.h"
#include "game/bag/BSGridItem.h"
#include "game/bag/BSManager.h"
#include "game/config/WorldConfig.h"
#include "game/feedback/HapticsManager.h"
#include "game/feedback/SoundManager.h"
#include "game/hud/GameUIManager.h"
#include "game/run/GameManager.h"
#include "game/run/WorldManager.h"
#include "game/tutorial/FTUEManager.h"

namespace gw
{
namespace
{
constexpr Color dimmed{0, 0, 0, 0.75f};
constexpr float dimSeconds = 1;
// Long enough that the tap which ends the unlock mode does not also press a button.
constexpr float buttonPauseSeconds = 0.35f;

int CellsPerPurchase()
{
    const WorldManager &worlds = *WorldManager::Instance();
    // With atWhichWaveGridX2 holding 3 and 6, wave index 3 gives two cells for one purchase and
    // wave index 4 gives one.
    return std::ranges::count(worlds.CurrentWorld().atWhichWaveGridX2, worlds.CurrentWaveIndex()) > 0 ? 2 : 1;
}

void RefreshButtons()
{
    GameUIManager::Instance()->UpdateButtonsInteractable();
}

void TintSprites(Node &node, Color color)
{
    for (SpriteView *sprite : node.GetAllInChildren<SpriteView>())
    {
        // A tint may still be running when the mode ends early, and would fight the new one over
        // the same material.
        tween::KillAll(sprite->GetMaterial());
        tween::Tint(sprite->GetMaterial(), color, dimSeconds);
    }
}
} // namespace

void BSGrid::Initialize(std::shared_ptr<BSGridState> state, const BSGridConfig &config)
{
    _buyButton = GameUIManager::Instance()->BuyGridButton;
    Config = &config;
    State = std::move(state);
    Items.clear();
    // Cells come before items, because AddItem marks records as Full and SetContent only touches
    // records that exist. A Dimension of 2 by 2 gives (0,0), (0,1), (1,0), (1,1).
    for (int column = 0; column < config.Dimension.x; ++column)
        for (int row = 0; row < config.Dimension.y; ++row)
            AddCell({column, row});

    // Runs over a copy, since AddItem reports each record to the BSManager, which may change the
    // list meanwhile.
    for (const auto &record : std::vector(State->ItemStates))
    {
        const BSGridItemConfig &kind = *BSManager::Instance()->Mod.GetItemConfig(record->ConfigID);
        AddItem(BSGridItem::Create(kind, record, GetNode()), record->CellIndices);
    }
}

void BSGrid::AddCell(Int2 index)
{
    auto &records = State->CellStates;
    auto record = std::ranges::find(records, index, &BSGridCellState::Index);
    // A saved record keeps its content; an index without one starts as Empty.
    if (record == records.end())
        record = records.insert(
            record, std::make_shared<BSGridCellState>(BSGridCellState{CellContentType::Empty, index}));

    Node &node = BSManager::Instance()->Mod.CellPrefab.Instantiate(&GetNode());
    node.SetLocalPosition({index.x, 0, index.y});
    Cells.emplace_back(node.Get<BSGridCell>())->Setup(*record);
}

BSGridCell *BSGrid::CellAt(Int2 index) const
{
    const auto found = std::ranges::find(Cells, index, &BSGridCell::Index);
    return found == Cells.end() ? nullptr : found->Get();
}

// Indices without a record are ignored. The cells need no new Setup afterwards, as Empty and Full
// have the same background.
void BSGrid::SetContent(const std::vector<Int2> &indices, CellContentType content)
{
    for (const auto &record : State->CellStates)
        if (std::ranges::count(indices, record->Index) > 0)
            record->CellContentType = content;
}

void BSGrid::AddItem(BSGridItem &item, const std::vector<Int2> &gridIndices)
{
    // The first index is the anchor cell and must exist, as at() throws on an empty list. With
    // anchor (2,1) and an offset of (0.5,-0.5) the origin lands on (1.5,1.5), and the row goes to
    // z.
    const Vec2 origin = Vec2(gridIndices.at(0)) - Vec2(item.firstCpOriginPointOffset);
    item.GetNode().SetLocalPosition({origin.x, 0, origin.y});
    item.GetNode().SetLocalRotation(Euler(90, 0, 0));
    SetContent(gridIndices, CellContentType::Full);

    BSManager &bag = *BSManager::Instance();
    bag.AddToGridState(item.State);
    bag.TryRemoveFromInventoryState(item.State);
    Items.push_back(item);
    RefreshButtons();
}

void BSGrid::RemoveItem(BSGridItem &item)
{
    if (!item.State->IsOnGrid)
        return;

    SetContent(item.State->CellIndices, CellContentType::Empty);
    BSManager::Instance()->TryRemoveFromGridState(item.State);
    std::erase(Items, &item);
    RefreshButtons();
}

void BSGrid::ActivateCellOnGrid(const std::vector<BSGridCell *> &cells)
{
    BSManager::Instance()->AddCellToGridState(cells);
    // That may have been the last cell there was to buy.
    RefreshButtons();
}

void BSGrid::HighlightCells(const std::vector<BSGridCell *> &cells, Color color)
{
    ClearHighlights();
    for (BSGridCell *cell : cells)
        if (cell)
            cell->SetHighlight(true, color);
}

void BSGrid::ClearHighlights()
{
    for (const auto &cell : Cells)
        cell->SetHighlight(false);
}

std::vector<BSGridCell *> BSGrid::LockedCells() const
{
    std::vector<BSGridCell *> locked;
    for (const auto &cell : Cells)
        if (cell->Is(CellContentType::Locked))
            locked.push_back(cell.Get());
    return locked;
}

void BSGrid::ShowLockedCells(bool shown)
{
    for (BSGridCell *cell : LockedCells())
        cell->GetNode().SetActive(shown);
}

void BSGrid::StartUnlockMode()
{
    if (IsUnlocking())
        return;

    _inUnlockMode = true;
    SuspendButtons();
    TintDeck(dimmed);
    ShowLockedCells(true);
    for (BSGridCell *cell : LockedCells())
        cell->BeginShake();
    RefreshButtons();
}

bool BSGrid::IsForSale(const BSGridCell &cell) const
{
    return _inUnlockMode && cell.Is(CellContentType::Locked);
}

void BSGrid::TapCell(BSGridCell &cell)
{
    if (!IsForSale(cell))
        return;

    UnlockCell(cell);
    // With two cells per purchase the first tap makes the count 1 and the mode stays on; the
    // second makes it 2 and ends it.
    if (++_unlockedCellCount >= CellsPerPurchase())
        EndUnlockMode();
}

void BSGrid::UnlockCell(BSGridCell &cell)
{
    if (!IsForSale(cell))
        return;

    // The second cell of a double purchase may cost more than is left, and then takes all of it.
    GameManager &run = *GameManager::Instance();
    run.SetInGameGold(run.InGameGold() - run.GetCurrentGridCost());
    cell.Open();
    cell.ShowNewGridIcon();
    run.RegisterGridPurchase();
    GameUIManager::Instance()->MoveAndUpdateTexts();
    SoundManager::Play("Select");
    HapticsManager::PlayHaptic();
    FTUEManager::Phase9 = false;
}

void BSGrid::EndUnlockMode()
{
    if (!_inUnlockMode)
        return;

    _inUnlockMode = false;
    _unlockedCellCount = 0;
    TintDeck(colors::white);
    // Cells bought in this mode are no longer Locked, so they stay in sight.
    ShowLockedCells(false);
    // Goes over all cells, since a bought cell began to shake while Locked and LockedCells no
    // longer lists it.
    for (const auto &cell : Cells)
        cell->EndShake();
    ResumeButtons();
    tween::After(*this, buttonPauseSeconds, RefreshButtons);
}

// Everything but the locked cells, which are to stand out.
void BSGrid::TintDeck(Color color)
{
    for (const auto &item : Items)
        TintSprites(item->GetNode(), color);
    for (const auto &cell : Cells)
        if (cell->Is(CellContentType::Empty))
            TintSprites(cell->GetNode(), color);
}

void BSGrid::SuspendButtons()
{
    const GameUIManager &hud = *GameUIManager::Instance();
    for (Button *button : Scenes::FindAll<Button>())
    {
        // A button that was already off is not recorded, so the list never turns on one that the
        // mode did not turn off.
        if (_buyButton == button || !button->IsInteractable())
            continue;
        button->SetInteractable(false);
        // These two come back by the HUD's own rules, as the gold will have changed.
        if (hud.RerollButton != button && hud.BattleButton != button)
            _suspendedButtons.push_back(button);
    }
}

void BSGrid::ResumeButtons()
{
    for (const Ref<Button> &button : std::exchange(_suspendedButtons, {}))
        if (button)
            button->SetInteractable(true);
    GameUIManager::Instance()->_settingsButton->SetInteractable(true);
}
} // namespace gw
