#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace gw
{
class BSGridCell;
class BSGridItem;
class Button;
struct BSGridConfig;
struct BSGridState;
enum class CellContentType;

// The bag on the ship's deck: its cells, one unit apart, and the items lying on them. It also runs the unlock
// mode, in which the player buys locked cells.
class BSGrid final : public Component
{
public:
    void Initialize(std::shared_ptr<BSGridState> state, const BSGridConfig &config);
    // Null outside the grid.
    BSGridCell *CellAt(Int2 index) const;

    void AddItem(BSGridItem &item, const std::vector<Int2> &gridIndices);
    void RemoveItem(BSGridItem &item);
    void ActivateCellOnGrid(const std::vector<BSGridCell *> &cells);

    void HighlightCells(const std::vector<BSGridCell *> &cells, Color color);
    void ClearHighlights();
    // Locked cells are out of sight unless there is a way to open them.
    void ShowLockedCells(bool shown);

    // Nothing can be dragged or bought: the unlock mode is on, or dragging is locked.
    bool IsUnlocking() const { return _inUnlockMode || _dragLocked; }
    // Locks or frees dragging. A new grid is locked until its bag has opened.
    void SetIsUnlocking(bool locked) { _dragLocked = locked; }
    bool IsInUnlockMode() const { return _inUnlockMode; }
    void StartUnlockMode();
    // A tap on a cell: buys it, and ends the mode once this wave's cells are bought.
    void TapCell(BSGridCell &cell);
    void UnlockCell(BSGridCell &cell);
    // Does nothing outside the unlock mode, so it never frees a locked bag.
    void EndUnlockMode();

    const BSGridConfig *Config = nullptr;
    std::shared_ptr<BSGridState> State;
    // In the order of placement.
    std::vector<Ref<BSGridItem>> Items;
    // Column by column.
    std::vector<Ref<BSGridCell>> Cells;

private:
    void AddCell(Int2 index);
    void SetContent(const std::vector<Int2> &indices, CellContentType content);
    std::vector<BSGridCell *> LockedCells() const;
    bool IsForSale(const BSGridCell &cell) const;
    void TintDeck(Color color);
    void SuspendButtons();
    void ResumeButtons();

    Ref<Button> _buyButton;
    std::vector<Ref<Button>> _suspendedButtons;
    int _unlockedCellCount = 0;
    bool _inUnlockMode = false;
    bool _dragLocked = true;
};
} // namespace gw
