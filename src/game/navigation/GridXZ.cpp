/*
 * Draws debugging aids for a grid: text labels hung under the GridManager's node, and the cell
 * borders that the GridXZ constructor asks for once its cells have their first values.
 */
#include "game/navigation/GridXZ.h"

#include "engine/render/DebugLines.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/navigation/GridManager.h"

namespace gw
{
Label &GridGuides::CreateWorldText(std::string_view text, Vec3 localPosition, float fontSize, Color color)
{
    constexpr float characterSize = 0.2f; // in world units for each ten points of the font
    Node &node = Node::Create("GridText");
    // The division gives world units for a single point: 0.2 / 10 = 0.02.
    Canvas::AddToWorld(node, Vec2(0), characterSize / 10);
    Label &label = node.Add<Label>(text, TextStyle{.size = fontSize});
    label.SetColor(color);
    node.SetPosition(localPosition);
    node.SetParent(&GridManager::Instance()->GetNode());
    return label;
}

void GridGuides::DrawBorders(int width, int height, float cellSize, Vec3 origin)
{
    constexpr float seconds = 100;
    const auto draw = [&](Vec3 from, Vec3 to) {
        DebugLines::Add(origin + from * cellSize, origin + to * cellSize, colors::grey, seconds);
    };
    // Both loops include the far edge, so a grid 3 wide and 2 high gets 4 lines along z and 3
    // along x.
    for (int x = 0; x <= width; ++x)
        draw(Vec3(x, 0, 0), Vec3(x, 0, height));
    for (int z = 0; z <= height; ++z)
        draw(Vec3(0, 0, z), Vec3(width, 0, z));
}
} // namespace gw
