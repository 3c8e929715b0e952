#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteView.h"
#include "support/EngineTest.h"

namespace gw
{
// An engine that draws the few plain pictures of tests/art, through a camera over the origin that shows 100
// screen points to the world unit. It keeps the last frame, unless the test gives it another display.
class DrawingTest : public EngineTest, private Display
{
protected:
    DrawingTest();

    static Vec2 ScreenPoint(float x, float z) { return screenSize / 2.0f + Vec2(x, z) * 100.0f; }
    // Lying flat on the sea.
    static SpriteView &AddSprite(std::string_view name, float x = 0, float z = 0);
    // Draws on the screen with this function every frame.
    static void AddPainting(std::function<void(Painter &)> paint);
    // The screen rectangle around everything in the last frame.
    Area PaintedArea() const;

    Ref<Camera> camera;
    DrawList frame;

private:
    void Show(const DrawList &shown) override { frame = shown; }
};
} // namespace gw
