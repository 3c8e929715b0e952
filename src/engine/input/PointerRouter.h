#pragma once

#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"

namespace gw
{
class Component;
class Node;

// Follows one gesture from its press to its release, and calls the handlers that it concerns.
class PointerRouter
{
public:
    // How far the pointer goes, in screen points, before a press becomes a drag.
    static constexpr float dragThreshold = 12;

    // The node that a press at this point would land on, if any.
    static Node *NodeAt(Vec2 point);

    void Press(Vec2 point);
    // Every frame between the press and the release.
    void Hold(Vec2 point);
    void Release();
    // Ends the gesture without a click.
    void Cancel();
    static void TurnWheel(Vec2 point, float notches);

private:
    void BeginDrag();
    void EndDrag();
    void EndPress();

    PointerEvent _pointer;
    Vec2 _pressPosition{0};
    Ref<Component> _pressed;
    Ref<Component> _clickable;
    Ref<Component> _draggable;
    bool _dragging = false;
};
} // namespace gw
