#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gw
{
// Points of a rectangle as fractions of its size, for anchors, pivots and alignment.
namespace anchor
{
inline const Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
inline const Vec2 left{0, 0.5f}, center{0.5f, 0.5f}, right{1, 0.5f};
inline const Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
} // namespace anchor

// The rectangle of an interface node, in the node's X-Y plane with the pivot at its origin. Two anchors tie
// it to its parent's rectangle: together they pin it to a point, apart they stretch it. The anchored position
// is only another way to read and write the node's local position, so either may be moved at any time. It
// starts as 100 by 100, with anchors and pivot in the centre.
class UiRect final : public Component
{
public:
    // The node's rectangle, added if it has none.
    static UiRect &Of(Node &node);

    // From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    // A stretched rectangle takes this size now and goes on following its parent from there.
    void SetSize(Vec2 size);
    // How much larger it is than the span between its anchors: its whole size, unless it is stretched.
    Vec2 ExtraSize() const { return _extraSize; }
    void SetExtraSize(Vec2 extraSize);

    // Changing the anchors or the pivot keeps the anchored position and the extra size.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 point) { SetAnchors(point, point); }
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);

    Area LocalArea() const;
    // The upright rectangle around its corners on the screen, through the camera on a world canvas.
    Area ScreenArea() const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;

private:
    Area ParentArea() const;
    Vec2 AnchorPoint(const Area &parent) const;
    Area AreaWithin(const Area &parent) const;
    void Reshape(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 extraSize);
    void CarryChildren(const Area &before, const Area &after) const;
    bool IsOnWorldCanvas() const;

    Vec2 _anchorMin = anchor::center;
    Vec2 _anchorMax = anchor::center;
    Vec2 _pivot = anchor::center;
    Vec2 _extraSize{100};
};

// A component that works with its node's rectangle.
class UiComponent : public Component
{
public:
    UiRect &Rect() const;

private:
    mutable Ref<UiRect> _rect;
};
} // namespace gw
