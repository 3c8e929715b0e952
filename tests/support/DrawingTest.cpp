/*
 * Points the platform at the test assets and at the fixture as display, then starts a new engine
 * with a camera ten units above the origin. Frames shown are kept, and PaintedArea measures the
 * last one.
 */
#include "support/DrawingTest.h"

#include "engine/render/Painter.h"

namespace gw
{
namespace
{
class Painting final : public Drawable
{
public:
    explicit Painting(std::function<void(Painter &)> paint) : _paint(std::move(paint)) {}

    bool IsOnScreen() const override { return true; }
    void Paint(Painter &painter) override
    {
        painter.SetFrame({});
        _paint(painter);
    }

private:
    std::function<void(Painter &)> _paint;
};
} // namespace

DrawingTest::DrawingTest()
{
    platform.assetFolder += "/../test-assets";
    platform.display = this;
    // The base constructor made its engine before these two settings, so another is made after
    // them.
    ReplaceEngine();
    Start();

    camera = Node::Create("Camera").Add<Camera>();
    camera->GetNode().SetPosition({0, 10, 0});
    camera->SetSize(9.6f);
}

SpriteView &DrawingTest::AddSprite(std::string_view name, float x, float z)
{
    Node &node = Node::Create(std::string(name));
    node.SetPosition({x, 0, z});
    node.SetRotation(Euler(90, 0, 0));
    return node.Add<SpriteView>(Sprite::Get(name));
}

void DrawingTest::AddPainting(std::function<void(Painter &)> paint)
{
    Node::Create("Painting").Add<Painting>(std::move(paint));
}

Area DrawingTest::PaintedArea() const
{
    // Starts inside out, min at the far corner and max at zero, so the first vertex pulls both in.
    // A frame without vertices returns this inverted area.
    Area area{screenSize, Vec2(0)};
    const auto enclose = [&area](const Vertex &vertex) {
        area = {glm::min(area.min, {vertex.x, vertex.y}), glm::max(area.max, {vertex.x, vertex.y})};
    };
    std::ranges::for_each(frame.vertices, enclose);
    std::ranges::for_each(frame.outlineVertices, enclose, &OutlineVertex::corner);
    return area;
}
} // namespace gw
