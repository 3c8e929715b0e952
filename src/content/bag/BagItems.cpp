/*
 * Builds the bag items from their ids and the shapes in the configuration. The root carries the
 * colliders, the grid item and the item controller, while a child body carries the shadow, plate,
 * level visual and badge. The grid item and the controller share that body through the looks that
 * BuildLooks() returns. GameConfig must be loaded by the time an item is built.
 */
#include "content/bag/BagItems.h"

#include "content/bag/BagTemplates.h"
#include "content/weapons/WeaponTemplates.h"
#include "content/widgets/Palette.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteView.h"
#include "engine/scene/Node.h"
#include "game/bag/BSGridItem.h"
#include "game/bag/BSItemLooks.h"
#include "game/config/GameConfig.h"
#include "game/run/DrawLayers.h"
#include "game/run/PhysicsLayers.h"
#include "game/weapons/ItemController.h"

namespace gw
{
namespace
{
// An id also names the plate "bag/plate_<id>" and the entry in bagItems. The plates are listed
// again in NeededSprites.cpp, so a new id belongs there too.
constexpr const char *itemIds[] = {"cannon",     "machine_gun", "big_cannon",  "sniper",
                                   "laser",      "drone",       "helicopter",  "fighter_jet",
                                   "coin_press", "repair_bay",  "shield_dome", "cell_key"};

// The shadow uses the plate's own picture, shifted and tinted with the outline colour. It starts
// both transparent and disabled.
BSItemLooks &BuildLooks(Node &root, const std::string &id)
{
    const std::string plate = "bag/plate_" + id;
    Node &body = root.AddChild("Body");
    auto &looks = body.Add<BSItemLooks>();
    looks.shadow = AddDeckSprite(body.AddChild("Shadow", {0.1f, -0.14f, 0}), plate, deckOrder::shadow);
    looks.shadow->SetColor(palette::outline.WithAlpha(0));
    looks.shadow->SetEnabled(false);
    looks.plate = AddDeckSprite(body.AddChild("ItemGridBG"), plate, deckOrder::plate);
    looks.levelColors.assign(palette::itemLevels.begin(), palette::itemLevels.end());
    return looks;
}

// Pinned to the lower edge of the anchor cell. The badge is shown at 0.4 of its size, so its picture is
// enlarged.
Node &BuildBadge(Node &body, Vec2 anchorCell)
{
    Node &badge = body.AddChild("LevelMaxIcon", {anchorCell + Vec2(0, -0.34f), 0});
    badge.SetLocalScale(0.4f);
    badge.SetActive(false);
    AddDeckSprite(badge.AddChild("Picture"), "bag/max_badge", deckOrder::badge).GetNode().SetLocalScale(2.8f);
    return badge;
}

// The item's origin is the middle of its shape.
void BuildItem(Node &root, const std::string &id)
{
    const BSGridItemConfig &config = GameConfig::Current().bagItems.Get(id);
    // Moves the shape so that its centre falls on the origin. For cells at (0, 0) and (1, 0) the
    // centre is (0.5, 0), so the anchor cell lies at -0.5 and the two colliders at -0.5 and 0.5.
    const Vec2 anchorCell = -config.ShapeBounds().Center();

    root.SetLayer(layers::gridItem);
    auto &item = root.Add<BSGridItem>();
    item.firstCpOriginPointOffset = {anchorCell, 0};
    for (const Vec2 offset : config.Offsets)
        item.AllColliders.push_back(root.Add<Collider>(Shape::Box({1, 1, 0.4f}, {anchorCell + offset, 0})));
    item.Looks = BuildLooks(root, id);

    Node &body = item.Looks->GetNode();
    auto &unit = root.Add<ItemController>();
    unit.ItemGridBG = item.Looks->plate;
    unit.ItemVisual = body.AddChild("ItemVisual");
    unit.levelMaxIcon = BuildBadge(body, anchorCell);
    EquipItem(unit, id);
}
} // namespace

void AddBagItemTemplates()
{
    // The builder captures the id by value, as it outlives this loop's variable.
    for (const std::string id : itemIds)
        Templates::Add("items/" + id, [id](Node &root) { BuildItem(root, id); });
}

SpriteView &AddDeckSprite(Node &node, std::string_view sprite, int order)
{
    auto &view = node.Add<SpriteView>(Sprite::Get(sprite));
    view.SetSorting(sorting::playerShip, order);
    return view;
}
} // namespace gw
