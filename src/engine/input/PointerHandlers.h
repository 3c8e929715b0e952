#pragma once

#include "engine/core/Math.h"

// What a component derives from, besides Component, to hear the pointer. The pointer lands on the topmost
// interface graphic that takes it, or else on a scene collider; each kind of event then goes to the nearest
// running handler on that node or above it. A handler may destroy anything.
namespace gw
{
struct PointerEvent
{
    // In screen points.
    Vec2 position{0};
};

class PressHandler
{
public:
    virtual void OnPointerPress(const PointerEvent &pointer) = 0;
    // The pointer was lifted or lost, or a drag took it over.
    virtual void OnPressEnd() {}

protected:
    ~PressHandler() = default;
};

class ClickHandler
{
public:
    // The pointer was pressed and lifted over this handler, without a drag between.
    virtual void OnPointerClick(const PointerEvent &pointer) = 0;

protected:
    ~ClickHandler() = default;
};

// In the scene, a collider that can be dragged takes the pointer before one that cannot.
class DragHandler
{
public:
    // The pointer went down on it. True keeps this press from every other handler, as when it stops a glide.
    virtual bool CatchesPress() { return false; }
    // It sees the pointer where it was pressed, so that the spot that was grabbed stays under it. A first
    // OnDrag follows at once.
    virtual void OnBeginDrag(const PointerEvent &pointer) = 0;
    virtual void OnDrag(const PointerEvent &pointer) = 0;
    // Also comes when the window loses focus or the handler stops running, but not once it is destroyed.
    virtual void OnEndDrag(const PointerEvent &pointer) = 0;

protected:
    ~DragHandler() = default;
};

class WheelHandler
{
public:
    // Positive is away from the player.
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};
} // namespace gw
