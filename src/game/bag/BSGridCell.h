#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "game/bag/BSStates.h"

namespace gw
{
class SpriteView;

// One cell of the bag. It shows whether it is locked and whether a dragged item fits, and takes the tap that
// buys it.
class BSGridCell final : public Component, public PressHandler
{
public:
    // Binds the record, which the grid's record lists too, and shows it.
    void Setup(std::shared_ptr<BSGridCellState> state);
    BSGridCellState &State() const { return *_state; }
    Int2 Index() const { return _state->Index; }
    bool Is(CellContentType content) const { return _state->CellContentType == content; }
    // Makes it an empty cell.
    void Open();

    void SetHighlight(bool on, Color color = colors::white);
    void BeginShake();
    void EndShake();
    void ShowNewGridIcon();

    void OnPointerPress(const PointerEvent &pointer) override;

    // The background is on the cell's own node.
    Ref<SpriteView> cellBackgroundRenderer;
    Ref<SpriteView> highlightRenderer;
    Ref<SpriteView> NewGridIcon;

private:
    std::shared_ptr<BSGridCellState> _state;
};
} // namespace gw
