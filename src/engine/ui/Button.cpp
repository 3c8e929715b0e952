/*
 * Tracks a press from start to click, and raises the event if the button stayed interactable
 * throughout.
 */
#include "engine/ui/Button.h"

#include "engine/input/Input.h"
#include "engine/ui/Image.h"

namespace gw
{
void Button::SetInteractable(bool interactable)
{
    _interactable = interactable;
    // Locking disarms a press under way, and unlocking does not arm it again.
    _armed = _armed && interactable;
    if (Face)
        Face->ShowInstead(LooksDisabled() ? DisabledSprite : Sprite());
}

bool Button::LooksPressed() const
{
    return _held && _armed && Rect().ContainsScreenPoint(Input::PointerPosition());
}

void Button::OnPointerPress(const PointerEvent &)
{
    _held = true;
    _armed = _interactable;
}

void Button::OnPointerClick(const PointerEvent &)
{
    if (_armed)
        _clicked.Raise();
}
} // namespace gw
