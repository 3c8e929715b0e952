#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/UiRect.h"

namespace gw
{
class Image;

// Turns a tap on a graphic that takes the pointer, on its node or under it, into a click. The canvas draws it
// sunk while it is held and dimmed while it cannot be used, without touching any pose or colour.
class Button final : public UiComponent, public PressHandler, public ClickHandler
{
public:
    // Optional: its main picture, and what that shows while the button cannot be used.
    Ref<Image> Face;
    Sprite DisabledSprite;
    // Switch off for one that is only ever locked for a moment.
    bool ShowsWhenDisabled = true;

    Event<> &Clicked() { return _clicked; }

    // One that is not interactable still stops the pointer.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);

    bool LooksDisabled() const { return !_interactable && ShowsWhenDisabled; }
    bool LooksPressed() const;

    void OnPointerPress(const PointerEvent &pointer) override;
    void OnPressEnd() override { _held = false; }
    void OnPointerClick(const PointerEvent &pointer) override;

private:
    Event<> _clicked;
    bool _interactable = true;
    bool _held = false;
    // It has been interactable ever since the last press.
    bool _armed = false;
};
} // namespace gw
