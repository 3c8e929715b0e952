/*
 * Derives a rectangle from its parent's area, two anchors, a pivot and an extra size, and converts
 * between it and the screen. Only the node's local position is stored, relative to the parent's
 * pivot, so a change of shape has to move nodes to keep their anchored positions. Reshape does
 * this for the node itself and CarryChildren for the rectangles below it.
 */
#include "engine/ui/UiRect.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <limits>

namespace gw
{
namespace
{
const Vec2 nowhere{std::numeric_limits<float>::max()};

// Where a ray meets a node's X-Y plane, in the node's own coordinates.
Vec2 Pierce(const Frame &frame, const Ray &ray)
{
    // Cramer's rule on the frame's axes, which need not have unit length: with an x axis of length
    // 2, a hit 6 units along it gives 3. Zero means that the ray runs along the plane or that the
    // axes span none.
    const float facing = glm::dot(glm::cross(frame.x, frame.y), ray.direction);
    if (facing == 0)
        return nowhere;
    const Vec3 offset = ray.origin - frame.origin;
    return Vec2(glm::dot(glm::cross(offset, frame.y), ray.direction),
                glm::dot(glm::cross(frame.x, offset), ray.direction)) /
           facing;
}
} // namespace

UiRect &UiRect::Of(Node &node)
{
    UiRect *rect = node.Get<UiRect>();
    return rect ? *rect : node.Add<UiRect>();
}

Vec2 UiRect::AnchoredPosition() const
{
    return Vec2(GetNode().LocalPosition()) - AnchorPoint(ParentArea());
}

void UiRect::SetAnchoredPosition(Vec2 position)
{
    GetNode().SetLocalPosition(Vec3(AnchorPoint(ParentArea()) + position, GetNode().LocalPosition().z));
}

Vec2 UiRect::Size() const
{
    // With the anchors together the parent's size cancels out, which saves the climb through the
    // ancestors.
    return _anchorMin == _anchorMax ? _extraSize : AreaWithin(ParentArea()).Size();
}

void UiRect::SetSize(Vec2 size)
{
    // Anchored from 0 to 1 in a parent 400 wide, a width of 300 is stored as -100.
    SetExtraSize(size - ParentArea().Size() * (_anchorMax - _anchorMin));
}

void UiRect::SetExtraSize(Vec2 extraSize)
{
    Reshape(_anchorMin, _anchorMax, _pivot, extraSize);
}

void UiRect::SetAnchors(Vec2 min, Vec2 max)
{
    Reshape(min, max, _pivot, _extraSize);
}

void UiRect::SetPivot(Vec2 pivot)
{
    Reshape(_anchorMin, _anchorMax, pivot, _extraSize);
}

Area UiRect::LocalArea() const
{
    return AreaWithin(_anchorMin == _anchorMax ? Area() : ParentArea());
}

Area UiRect::ScreenArea() const
{
    const Area local = LocalArea();
    const Ref<Camera> camera = IsOnWorldCanvas() ? Camera::Main() : nullptr;
    // Starts inside out, so that the first corner sets both ends.
    Area screen{nowhere, -nowhere};
    for (Vec2 corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)})
    {
        const Vec3 world = GetNode().ToWorld(Vec3(corner, 0));
        const Vec2 point = camera ? Vec2(camera->WorldToScreen(world)) : Vec2(world);
        screen = {glm::min(screen.min, point), glm::max(screen.max, point)};
    }
    return screen;
}

Vec2 UiRect::ScreenToLocal(Vec2 screenPoint) const
{
    // Off a world canvas, world X and Y are screen points, so the ray goes straight forward from
    // the point.
    if (!IsOnWorldCanvas())
        return Pierce(GetNode().WorldFrame(), {Vec3(screenPoint, 0), axis::forward});
    const Ref<Camera> camera = Camera::Main();
    return camera ? Pierce(GetNode().WorldFrame(), camera->RayThrough(screenPoint)) : nowhere;
}

bool UiRect::ContainsScreenPoint(Vec2 screenPoint) const
{
    return LocalArea().Contains(ScreenToLocal(screenPoint));
}

Area UiRect::ParentArea() const
{
    const Node *parent = GetNode().Parent();
    const UiRect *rect = parent ? parent->Get<UiRect>() : nullptr;
    return rect ? rect->LocalArea() : Area();
}

Vec2 UiRect::AnchorPoint(const Area &parent) const
{
    // Between separate anchors, the pivot picks the spot: anchors 0 and 1 with pivot 0.25 give a
    // quarter of the parent's width.
    return parent.min + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

Area UiRect::AreaWithin(const Area &parent) const
{
    const Vec2 size = parent.Size() * (_anchorMax - _anchorMin) + _extraSize;
    return {-size * _pivot, size * (Vec2(1) - _pivot)};
}

void UiRect::Reshape(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 extraSize)
{
    // The old area and anchor point must be read before the fields change, as the shifts below are
    // differences from them.
    const Area parent = ParentArea();
    const Area before = AreaWithin(parent);
    const Vec2 anchorBefore = AnchorPoint(parent);
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    _pivot = pivot;
    _extraSize = extraSize;
    GetNode().SetLocalPosition(GetNode().LocalPosition() + Vec3(AnchorPoint(parent) - anchorBefore, 0));
    CarryChildren(before, AreaWithin(parent));
}

// Moves the children along with their anchors after this rectangle has changed.
void UiRect::CarryChildren(const Area &before, const Area &after) const
{
    // Also ends the descent at a child whose anchors are together, since its own area does not
    // depend on its parent's.
    if (before.min == after.min && before.max == after.max)
        return;
    for (int i = 0; i < GetNode().ChildCount(); ++i)
    {
        Node &child = GetNode().Child(i);
        // A child without a rectangle stays where it is, and so does everything under it.
        if (const UiRect *rect = child.Get<UiRect>())
        {
            const Vec2 shift = rect->AnchorPoint(after) - rect->AnchorPoint(before);
            child.SetLocalPosition(child.LocalPosition() + Vec3(shift, 0));
            rect->CarryChildren(rect->AreaWithin(before), rect->AreaWithin(after));
        }
    }
}

bool UiRect::IsOnWorldCanvas() const
{
    // Without a canvas above it, a rectangle is treated as being on the screen.
    const Canvas *canvas = GetNode().GetInParents<Canvas>();
    return canvas && canvas->Space() == CanvasSpace::World;
}

UiRect &UiComponent::Rect() const
{
    // The first call may add a rectangle to the node, even though this method is const.
    if (!_rect)
        _rect = UiRect::Of(GetNode());
    return *_rect;
}
} // namespace gw
