#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/UiRect.h"

namespace gw::widget
{
// Where a widget goes in its parent, in screen points. Without a size a picture takes its sprite's, and a
// text as much room as it needs.
struct Place
{
    Vec2 position{0};
    Vec2 size{0};
    Vec2 anchorMin = anchor::center;
    Vec2 anchorMax = anchor::center;
    Vec2 pivot = anchor::center;

    // Measures from this point of the parent instead of its centre: At(60, 0).From(anchor::left).
    Place From(Vec2 point) const { return {position, size, point, point, pivot}; }
    // Measures to this point of the widget instead of its centre.
    Place Pivoted(Vec2 point) const { return {position, size, anchorMin, anchorMax, point}; }
    Place Moved(float x, float y) const { return {position + Vec2(x, y), size, anchorMin, anchorMax, pivot}; }
    bool HasSize() const { return size != Vec2(0) || anchorMin != anchorMax; }
};

// From the parent's centre, with y upward.
inline Place At(float x, float y, float width = 0, float height = 0)
{
    return {{x, y}, {width, height}};
}

// From the bottom left corner of the screen, in a parent that fills it.
inline Place OnScreen(float x, float y, float width = 0, float height = 0)
{
    return {Vec2(x, y) - screenSize * 0.5f, {width, height}};
}

// Stretched over the parent, less a margin on every side. A negative margin reaches beyond it.
inline Place Filling(float marginX, float marginY)
{
    return {Vec2(0), Vec2(marginX, marginY) * -2.0f, anchor::bottomLeft, anchor::topRight};
}
inline Place Filling(float margin = 0)
{
    return Filling(margin, margin);
}

// A node, given as itself or as any of its components, so that one widget can be handed straight to the next.
struct Host
{
    Host(Node &itself) : node(itself) {}
    Host(const Component &component) : node(component.GetNode()) {}

    Node &node;
};
} // namespace gw::widget
