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
struct ItemKind
{
    std::string id;
    // A flyer leaves its pad behind on deck.
    bool hasPad = false;
    void (*equip)(ItemController &) = nullptr;
};

const std::array<ItemKind, 12> itemKinds{{
    {"cannon"},
    {"machine_gun"},
    {"big_cannon", false, EquipBigCannon},
    {"sniper"},
    {"laser"},
    {"drone", true},
    {"helicopter", true, EquipHelicopter},
    {"fighter_jet", true, EquipFighterJet},
    {"coin_press"},
    {"repair_bay"},
    {"shield_dome"},
    {"cell_key"},
}};

BSItemLooks &BuildLooks(Node &root, const ItemKind &kind)
{
    const std::string plate = "bag/plate_" + kind.id;
    Node &body = root.AddChild("Body");
    auto &looks = body.Add<BSItemLooks>();
    looks.shadow = AddDeckSprite(body.AddChild("Shadow", {0.1f, -0.14f, 0}), plate, deckOrder::shadow);
    looks.shadow->SetColor(palette::outline.WithAlpha(0));
    looks.shadow->SetEnabled(false);
    looks.plate = AddDeckSprite(body.AddChild("ItemGridBG"), plate, deckOrder::plate);
    looks.levelColors.assign(itemLevelColors.begin(), itemLevelColors.end());
    if (kind.hasPad)
        AddDeckSprite(body.AddChild("Pad"), "items/" + kind.id + "_pad", deckOrder::pad);
    return looks;
}

// Pinned to the lower edge of the anchor cell. The badge is shown at 0.4 of its size, so its picture is
// enlarged.
Node &BuildBadge(Node &body, Vec2 anchorCell)
{
    Node &badge = body.AddChild("LevelMaxIcon", {anchorCell + Vec2(-0.1f, -0.34f), 0});
    badge.SetLocalScale(0.4f);
    badge.SetActive(false);
    AddDeckSprite(badge.AddChild("Picture"), "bag/max_badge", deckOrder::badge).GetNode().SetLocalScale(2.8f);
    return badge;
}

// The item's origin is the middle of its shape.
void BuildItem(Node &root, const ItemKind &kind)
{
    const BSGridItemConfig &config = GameConfig::Current().bagItems.Get(kind.id);
    const Vec2 anchorCell = -config.ShapeBounds().Center();

    root.SetLayer(layers::gridItem);
    auto &item = root.Add<BSGridItem>();
    item.firstCpOriginPointOffset = {anchorCell, 0};
    for (const Vec2 offset : config.Offsets)
        item.AllColliders.push_back(root.Add<Collider>(Shape::Box({1, 1, 0.4f}, {anchorCell + offset, 0})));
    item.Looks = BuildLooks(root, kind);

    Node &body = item.Looks->GetNode();
    auto &unit = root.Add<ItemController>();
    unit.ItemGridBG = item.Looks->plate;
    unit.ItemVisual = body.AddChild("ItemVisual");
    unit.levelMaxIcon = BuildBadge(body, anchorCell);
    if (kind.equip)
        kind.equip(unit);
}
} // namespace

void AddBagItemTemplates()
{
    for (const ItemKind &kind : itemKinds)
        Templates::Add("items/" + kind.id, [&kind](Node &root) { BuildItem(root, kind); });
}

SpriteView &AddDeckSprite(Node &node, std::string_view sprite, int order)
{
    auto &view = node.Add<SpriteView>(Sprite::Get(sprite));
    view.SetSorting(sorting::playerShip, order);
    return view;
}
} // namespace gw
