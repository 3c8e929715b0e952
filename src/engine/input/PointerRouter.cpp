/*
 * Turns points on the screen into calls on handler components. A press finds the node it lands on
 * and keeps up to three listeners from it or its parents: one for the press, one for the click and
 * one for the drag. Holding can turn the press into a drag, which ends the press and forgets the
 * click. Release and Cancel both clear what is kept, while the wheel keeps nothing between calls.
 */
#include "engine/input/PointerRouter.h"

#include "engine/core/Guarded.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace gw
{
namespace
{
bool IsListening(const Ref<Component> &component)
{
    return component && component->IsLive();
}

// The nearest listening component of this kind, on the node or above it.
template <class Handler>
Component *HandlerFor(const Node *node)
{
    for (; node; node = node->Parent())
        for (int i = 0; i < node->ComponentCount(); ++i)
            if (Component &component = node->ComponentAt(i);
                dynamic_cast<Handler *>(&component) && IsListening(component))
                return &component;
    return nullptr;
}

// A handler that has merely stopped running is still told, which is how the end of a drag or press
// reaches it; only an empty or doomed one is skipped. The cast goes sideways, as handler types do
// not derive from Component.
template <class Handler, class... Params, class... Args>
void Tell(const Ref<Component> &component, void (Handler::*method)(Params...), const Args &...args)
{
    if (component && !component->IsDoomed())
        Guarded([&] { (dynamic_cast<Handler &>(*component).*method)(args...); });
}

// Of the colliders under the point that have a handler, those that can be dragged come first, and then the
// highest.
Node *SceneNodeAt(Vec2 point)
{
    constexpr float reach = 500;
    constexpr float hair = 0.0001f;
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return nullptr;

    Node *best = nullptr;
    std::pair<bool, float> bestRank;
    // Only the ray's origin is used: the box is a hair wide in x and z and long in y, so it probes
    // straight up and down.
    for (Collider *collider : Physics::InBox(camera->RayThrough(point).origin, {hair, reach, hair}))
    {
        Node *node = &collider->GetNode();
        const bool draggable = HandlerFor<DragHandler>(node);
        if (!draggable && !HandlerFor<PressHandler>(node) && !HandlerFor<ClickHandler>(node))
            continue;
        // Pairs compare their first part first, so a draggable at height 1 beats a plain one at
        // height 9. On a tie the one found first stays.
        if (const std::pair rank(draggable, node->Position().y); !best || rank > bestRank)
        {
            best = node;
            bestRank = rank;
        }
    }
    return best;
}
} // namespace

Node *PointerRouter::NodeAt(Vec2 point)
{
    if (!Area{Vec2(0), screenSize}.Contains(point))
        return nullptr;
    Node *graphic = Canvas::PointerTargetAt(point);
    return graphic ? graphic : SceneNodeAt(point);
}

void PointerRouter::Press(Vec2 point)
{
    const Node *target = NodeAt(point);
    _pointer = {point};
    _pressPosition = point;
    _draggable = HandlerFor<DragHandler>(target);
    if (_draggable && dynamic_cast<DragHandler &>(*_draggable).CatchesPress())
        return;
    _pressed = HandlerFor<PressHandler>(target);
    _clickable = HandlerFor<ClickHandler>(target);
    Tell(_pressed, &PressHandler::OnPointerPress, _pointer);
}

void PointerRouter::Hold(Vec2 point)
{
    // Going 9 across and 8 down gives 145, just past 12 squared, and begins the drag. OnDrag then
    // follows in the same call, after a fresh check, since OnBeginDrag may have stopped the
    // handler.
    const bool moved = std::exchange(_pointer.position, point) != point;
    if (!IsListening(_draggable))
        EndDrag();
    else if (!_dragging && SqrLength(point - _pressPosition) >= dragThreshold * dragThreshold)
        BeginDrag();

    if (_dragging && moved && IsListening(_draggable))
        Tell(_draggable, &DragHandler::OnDrag, _pointer);
}

void PointerRouter::Release()
{
    // Cancel empties the member, so a copy is kept. The node is looked up after OnPressEnd has
    // run, so whatever that handler moved or removed counts.
    const Ref<Component> clickable = _clickable;
    Cancel();
    if (clickable && clickable == HandlerFor<ClickHandler>(NodeAt(_pointer.position)))
        Tell(clickable, &ClickHandler::OnPointerClick, _pointer);
}

void PointerRouter::Cancel()
{
    EndPress();
    EndDrag();
}

void PointerRouter::TurnWheel(Vec2 point, float notches)
{
    Tell(HandlerFor<WheelHandler>(Canvas::PointerTargetAt(point)), &WheelHandler::OnWheel, notches);
}

void PointerRouter::BeginDrag()
{
    EndPress();
    _dragging = true;
    Tell(_draggable, &DragHandler::OnBeginDrag, PointerEvent{_pressPosition});
}

void PointerRouter::EndDrag()
{
    const Ref<Component> draggable = std::exchange(_draggable, nullptr);
    if (std::exchange(_dragging, false))
        Tell(draggable, &DragHandler::OnEndDrag, _pointer);
}

void PointerRouter::EndPress()
{
    _clickable = nullptr;
    Tell(std::exchange(_pressed, nullptr), &PressHandler::OnPressEnd);
}
} // namespace gw
