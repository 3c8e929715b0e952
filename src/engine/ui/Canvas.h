#pragma once

#include "engine/render/Drawable.h"

namespace gw
{
class UiRect;

enum class CanvasSpace
{
    // Over the scene. World coordinates are screen points.
    Screen,
    // In the scene, sorted among the sprites, and seen and tapped through the camera.
    World
};

// Draws the graphics of its node and of those under it, and offers them to the pointer. A canvas under
// another is sorted by itself.
class Canvas final : public Drawable
{
public:
    explicit Canvas(CanvasSpace space) : _space(space) {}

    // Makes the node cover the screen, with its own origin in the middle.
    static Canvas &AddToScreen(Node &node, int order = 0);
    // Lays the node flat, and scales it so that each of its points is that many of its parent's units.
    static Canvas &AddToWorld(Node &node, Vec2 size, float unitsPerPoint);

    // The node of the topmost graphic that takes the pointer at this point, if any.
    static Node *PointerTargetAt(Vec2 screenPoint);

    CanvasSpace Space() const { return _space; }
    UiRect &Rect() const;

    bool IsOnScreen() const override { return _space == CanvasSpace::Screen; }
    void Paint(Painter &painter) override;

private:
    CanvasSpace _space;
};
} // namespace gw
