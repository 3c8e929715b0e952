/*
 * Sets an overhead camera and lays pieces out in rows from the top left corner of its view.
 * AddCamera returns that corner, and both builders use it as a cursor: they centre a row's pieces
 * below it and then move it down past the row. Items stand in columns of fixed width, while the
 * enemies of a row share the whole width evenly. The camera sizes are fixed, so they must leave
 * room for all rows together.
 */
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
    // The size is half the height of the view: 27 spans 54 units from top to bottom.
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
            // For a shape 2 high the row is 3 high, its centre lies 2 below the corner, and the
            // next row starts 3.5 lower.
            slot.SetPosition(corner +
                             Vec3(2.2f + columnWidth * static_cast<float>(level), 0, -gap - height / 2));
            slot.SetRotation(Euler(90, 0, 0));
            BSGridItem::Create(*kind, std::make_shared<BSGridItemState>(BSGridItemState{.Level = level}),
                               slot);
        }
        corner.z -= height + gap;
    }
}

// As large as in battle. Each kind has its three levels side by side, two kinds to a row, and then come the
// bosses.
void BuildEnemySheet()
{
    const std::vector<std::vector<std::string>> rows{{"rammer", "gunboat"},
                                                     {"torpedo_boat", "cruiser"},
                                                     {"drone", "burst_drone"},
                                                     {"jet", "carrier"},
                                                     {"bomber"},
                                                     {"boss_gunboat", "boss_torpedo", "boss_cruiser"},
                                                     {"boss_carrier", "boss_gunship"}};
    constexpr float gap = 1.8f;
    Vec3 corner = AddCamera(27, Color::Hex(0x1fa6d6)) + Vec3(0, 0, -gap / 2);
    for (const std::vector<std::string> &kinds : rows)
    {
        std::vector<Template> looks;
        float height = 0;
        for (const std::string &kind : kinds)
            for (const Template &look : Templates::InFolder("enemies"))
                if (look.Name().starts_with("enemies/" + kind))
                {
                    // The prefix begins at the folder, so "gunboat" does not also take in
                    // "boss_gunboat".
                    looks.push_back(look);
                    height = std::max(height, Sprite::Get(look.Name()).WorldSize().y + gap);
                }
        // The corner lies half the width to the left. At x = -12, six looks are 4 apart, with
        // centres from -10 to 10.
        const float step = -2 * corner.x / static_cast<float>(looks.size());
        for (Vec3 place = corner + Vec3(step, 0, -height) / 2.0f; const Template &look : looks)
        {
            look.Instantiate(place).Get<EnemyController>()->SetEnabled(false);
            place.x += step;
        }
        corner.z -= height;
    }
}
} // namespace gw::playtest
