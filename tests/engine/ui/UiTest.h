/*
 * Prepares a started engine with a camera and an empty screen canvas, and stacks its helpers so
 * that a button is built on an image and an image on a rectangle. Positions passed in are relative
 * to the anchor.
 */
#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace gw
{
// A screen canvas over a camera that shows the world's origin in the middle, at 100 points to the unit.
class UiTest : public EngineTest
{
protected:
    UiTest()
    {
        Scenes::Add("Empty", [] {});
        Start();
        Node &camera = Node::Create("Camera");
        camera.SetPosition({0, 30, 0});
        // The size is half the visible height in units: 1920 / (2 * 9.6) = 100 points to the unit.
        camera.Add<Camera>().SetSize(9.6f);
        screen = Node::Create("Screen");
        Canvas::AddToScreen(*screen);
    }

    static UiRect &AddRect(Node &parent, Vec2 position, Vec2 size)
    {
        UiRect &rect = parent.AddChild("Rect").Add<UiRect>();
        rect.SetSize(size);
        // A caller may move the anchors or pivot afterwards; the anchored position given here then
        // stays the same number.
        rect.SetAnchoredPosition(position);
        return rect;
    }

    static Image &AddImage(Node &parent, Vec2 position = {0, 0}, Vec2 size = {200, 100})
    {
        return AddRect(parent, position, size).GetNode().Add<Image>();
    }

    // Its clicks are counted in `clicks`.
    Button &AddButton(Node &parent, Vec2 position = {0, 0})
    {
        Image &face = AddImage(parent, position);
        face.TakesPointer = true;
        Button &button = face.GetNode().Add<Button>();
        // All buttons of a test add to one counter, so the number alone does not tell which of
        // them was hit.
        button.Clicked().Subscribe(button, [this] { ++clicks; });
        return button;
    }

    static testing::Matcher<Vec2> IsAt(float x, float y)
    {
        return testing::ResultOf([](Vec2 point) { return Vec3(point, 0); }, IsNear({x, y, 0}, 0.01f));
    }

    const Vec2 middle = screenSize * 0.5f;
    Ref<Node> screen;
    int clicks = 0;
};
} // namespace gw
