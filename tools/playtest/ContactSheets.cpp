#include "playtest/ContactSheets.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "game/bag/BSGridItem.h"
#include "game/config/GameConfig.h"
#include "game/enemies/EnemyController.h"

namespace gw::playtest
{
namespace
{
// Returns the top left corner of what it sees.
Vec3 AddCamera(float size, Color background)
{
    Node &node = Node::Create("Camera");
    node.SetPosition(axis::up * size);
    Camera &camera = node.Add<Camera>();
    camera.SetSize(size);
    camera.background = background;
    return {-size * screenSize.x / screenSize.y, 0, size};
}
} // namespace

// A row for each kind, and a column for each level.
void BuildItemSheet()
{
    constexpr float columnWidth = 3.7f;
    constexpr float gap = 0.5f;
    Vec3 corner = AddCamera(13.8f, Color::Hex(0xd9a866));
    for (const BSGridItemConfig *kind : GameConfig::Current().bagItems.All())
    {
        const float height = kind->ShapeBounds().Size().y + 1;
        for (int level = 0; level < std::ssize(kind->LevelSprites); ++level)
        {
            Node &slot = Node::Create("Slot");
            slot.SetPosition(corner +
                             Vec3(2.2f + columnWidth * static_cast<float>(level), 0, -gap - height / 2));
            slot.SetRotation(Euler(90, 0, 0));
            BSGridItem::Create(*kind, std::make_shared<BSGridItemState>(BSGridItemState{.Level = level}),
                               slot);
        }
        corner.z -= height + gap;
    }
}

// As large as in battle, in lines from left to right.
void BuildEnemySheet()
{
    constexpr float gap = 0.6f;
    const Vec3 corner = AddCamera(27, Color::Hex(0x1fa6d6)) + Vec3(gap, 0, -2 * gap);
    Vec3 pen = corner;
    float lineHeight = 0;
    for (const EnemyConfig *kind : GameConfig::Current().enemies.All())
        for (std::size_t level = 0; level < kind->levels.size(); ++level)
        {
            const Template &look = kind->levels[level].enemyPrefab;
            if (level > 0 && look == kind->levels[level - 1].enemyPrefab)
                continue;
            const Vec2 size = Sprite::Get(look.Name()).WorldSize() + gap;
            if (pen.x + size.x > -corner.x)
                pen = {corner.x, 0, pen.z - std::exchange(lineHeight, 0.0f) - 2 * gap};
            look.Instantiate(pen + Vec3(size.x, 0, -size.y) / 2.0f).Get<EnemyController>()->SetEnabled(false);
            pen.x += size.x;
            lineHeight = std::max(lineHeight, size.y);
        }
}
} // namespace gw::playtest
