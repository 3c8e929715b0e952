/*
 * Paints trees of UI nodes and finds the node under the pointer. PaintTree goes from parent to
 * children, handing down a Look by value, so that the tint, scale and shift of a group or button
 * reach its descendants but not its siblings. TargetInTree visits children in reverse and before
 * their parent, so what is painted last is hit first. Both leave out a child with a canvas of its
 * own.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Painter.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/GroupAlpha.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace gw
{
namespace
{
constexpr Color disabledShade{0.72f, 0.74f, 0.78f};
constexpr Color pressedShade{0.88f, 0.88f, 0.9f};
constexpr float pressedScale = 0.95f;
constexpr float pressedDepth = 6;

template <class T>
T *Running(const Node &node)
{
    T *component = node.Get<T>();
    return component && component->IsRunning() ? component : nullptr;
}

Graphic *GraphicOf(const Node &node)
{
    // An image hides a label on the same node, from painting and from the pointer alike.
    if (Image *image = Running<Image>(node))
        return image;
    return Running<Label>(node);
}

bool BelongsToParentCanvas(const Node &node)
{
    return node.IsActive() && !node.Get<Canvas>();
}

// What groups and buttons do to the graphics under them.
struct Look
{
    Color tint;
    float scale = 1;
    Vec3 shift{0};

    Frame Placed(const Frame &frame) const
    {
        return {frame.x * scale, frame.y * scale, frame.z * scale, frame.origin * scale + shift};
    }

    void Take(const Button &button)
    {
        if (button.LooksDisabled())
            tint = tint * disabledShade;
        if (!button.LooksPressed())
            return;
        const Frame &frame = button.GetNode().WorldFrame();
        tint = tint * pressedShade;
        scale = pressedScale;
        // Scaling is about the origin, so this moves the button's centre back and then sinks it
        // along the frame's y axis. With the centre at x = 100 the shift is 5, and an edge at 140
        // lands on 133 + 5 = 138, so 40 from the centre becomes 38.
        shift =
            frame.Point(Vec3(button.Rect().LocalArea().Center(), 0)) * (1 - scale) - frame.y * pressedDepth;
    }
};

void PaintParticles(Painter &painter, const Node &node, float alpha)
{
    painter.SetOpacity(alpha);
    for (ParticleEmitter *emitter : node.GetAll<ParticleEmitter>())
        emitter->PaintInCanvas(painter);
    // Graphics carry their alpha in the tint, so an opacity left here would fade later ones twice.
    painter.SetOpacity(1);
}

void PaintTree(Painter &painter, const Node &node, Look look)
{
    // Nested groups multiply: 0.5 inside 0.5 leaves 0.25.
    if (const GroupAlpha *group = Running<GroupAlpha>(node))
        look.tint.a *= group->Alpha();
    if (look.tint.a <= 0)
        return;
    if (const Button *button = Running<Button>(node))
        look.Take(*button);

    Graphic *graphic = GraphicOf(node);
    const ClipMask *mask = Running<ClipMask>(node);
    if (graphic || mask)
        painter.SetFrame(look.Placed(node.WorldFrame()));
    if (graphic && graphic->Alpha() > 0)
        graphic->Paint(painter, graphic->GetColor() * look.tint);

    // Pushed after the node's own graphic, so the mask clips the particles and children but not
    // that graphic. The return above comes before this, which keeps pushes and pops paired.
    if (mask)
        painter.PushClip(mask->Rect().LocalArea());
    PaintParticles(painter, node, look.tint.a);
    for (int i = 0; i < node.ChildCount(); ++i)
        if (const Node &child = node.Child(i); BelongsToParentCanvas(child))
            PaintTree(painter, child, look);
    if (mask)
        painter.PopClip();
}

// Goes through the tree against the order of drawing.
Node *TargetInTree(Node &node, Vec2 point)
{
    if (node.IsDoomed())
        return nullptr;
    if (const ClipMask *mask = Running<ClipMask>(node); mask && !mask->Rect().ContainsScreenPoint(point))
        return nullptr;
    for (int i = node.ChildCount() - 1; i >= 0; --i)
        if (Node &child = node.Child(i); BelongsToParentCanvas(child))
            if (Node *target = TargetInTree(child, point))
                return target;

    // Reached when no child took the point. Transparency is not considered, so an invisible
    // graphic can still be the target.
    const Graphic *graphic = GraphicOf(node);
    return graphic && graphic->TakesPointer && graphic->Rect().ContainsScreenPoint(point) ? &node : nullptr;
}

} // namespace

Canvas &Canvas::AddToScreen(Node &node, int order)
{
    UiRect::Of(node).SetSize(screenSize);
    node.SetPosition(Vec3(screenSize * 0.5f, 0));
    Canvas &canvas = node.Add<Canvas>(CanvasSpace::Screen);
    canvas.SetOrder(order);
    return canvas;
}

Canvas &Canvas::AddToWorld(Node &node, Vec2 size, float unitsPerPoint)
{
    UiRect::Of(node).SetSize(size);
    node.SetRotation(Euler(90, 0, 0));
    node.SetLocalScale(unitsPerPoint);
    return node.Add<Canvas>(CanvasSpace::World);
}

Node *Canvas::PointerTargetAt(Vec2 screenPoint)
{
    const Canvas *front = nullptr;
    Node *frontTarget = nullptr;
    for (const Canvas *canvas : Scenes::FindAll<Canvas>())
    {
        Node *target = canvas->IsRunning() ? TargetInTree(canvas->GetNode(), screenPoint) : nullptr;
        // A canvas without a target lets the pointer through to those behind it. Between equal
        // places the first one found wins.
        if (target && (!front || canvas->GetPlace() > front->GetPlace()))
        {
            front = canvas;
            frontTarget = target;
        }
    }
    return frontTarget;
}

UiRect &Canvas::Rect() const
{
    return UiRect::Of(GetNode());
}

void Canvas::Paint(Painter &painter)
{
    // The canvas's own colour is the starting tint, so it shades the whole tree.
    PaintTree(painter, GetNode(), {GetColor()});
}
} // namespace gw
