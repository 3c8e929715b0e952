#pragma once

#include "engine/core/Math.h"
#include "game/config/Enums.h"

#include <memory>
#include <vector>

// The plain records of a bag during a run. A cell or an item shares its record with the grid or tray that
// lists it. A cell's index is (column, row).
namespace gw
{
struct BSGridCellState
{
    gw::CellContentType CellContentType = gw::CellContentType::Locked;
    Int2 Index{0, 0};

    std::shared_ptr<BSGridCellState> Clone() const { return std::make_shared<BSGridCellState>(*this); }
};

struct BSGridItemState
{
    // The cells it covers, in the order of its shape's offsets. None while it is in the tray.
    std::vector<Int2> CellIndices;
    int Level = 0;
    int ConfigID = 0;
    bool IsOnGrid = false;

    std::shared_ptr<BSGridItemState> Clone() const { return std::make_shared<BSGridItemState>(*this); }
};

struct BSGridState
{
    std::vector<std::shared_ptr<BSGridItemState>> ItemStates;
    // An authored state may leave cells out: those are empty.
    std::vector<std::shared_ptr<BSGridCellState>> CellStates;
    int ConfigId = 0;

    // A copy with item and cell records of its own.
    BSGridState Clone() const;
};

// The tray.
struct BSInventoryState
{
    std::vector<std::shared_ptr<BSGridItemState>> ItemStates;
};
} // namespace gw
