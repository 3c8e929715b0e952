#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/ui/UiRect.h"

namespace gw
{
// Lets the player move a large rectangle behind a small one, by dragging (also from a button on it) or with
// the wheel. A flick glides on for a moment. Disabling it stops the player, not the code, from scrolling.
class ScrollView final : public UiComponent, public DragHandler, public WheelHandler
{
public:
    // The window, usually with a ClipMask, and its child that moves.
    Ref<UiRect> Viewport;
    Ref<UiRect> Content;
    bool ScrollsHorizontally = false;
    bool ScrollsVertically = true;

    // 0 shows the content's bottom and 1 its top. Content that fits is held at the top.
    float VerticalPosition() const;
    void SetVerticalPosition(float position);

    bool CatchesPress() override;
    void OnBeginDrag(const PointerEvent &pointer) override;
    void OnDrag(const PointerEvent &pointer) override;
    void OnEndDrag(const PointerEvent &pointer) override;
    void OnWheel(float notches) override;

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    // The local positions of the content that leave no gap in the viewport.
    Area Travel() const;
    Vec2 ContentPosition() const;
    void MoveContentTo(Vec2 position);

    bool _dragging = false;
    Vec2 _grip{0};
    Vec2 _lastPosition{0};
    Vec2 _velocity{0};
};
} // namespace gw
