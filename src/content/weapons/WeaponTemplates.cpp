/*
 * Registers a template for every item and level, and gives an item's controller what does not
 * depend on the level. The table of level visuals pairs each id with its build function;
 * AddWeaponTemplates walks it once per level, and the builders run later, when a template hands
 * them a root node. EquipItem works on a controller instead, matching the bare id without a level.
 * Pads and flight paths go beside the item's visual, under the same parent, so that visual must be
 * in place first.
 */
#include "content/weapons/WeaponTemplates.h"

#include "content/weapons/WeaponParts.h"
#include "content/widgets/Widgets.h"
#include "engine/motion/Spline.h"
#include "game/config/Stats.h"
#include "game/hud/ItemCard.h"
#include "game/weapons/ItemController.h"

#include <fmt/core.h>

namespace gw
{
namespace
{
using namespace weapon;

struct LevelVisual
{
    const char *id;
    void (*build)(Node &visual, int level);
};

constexpr LevelVisual levelVisuals[] = {
    {"cannon", BuildCannon},
    {"machine_gun", BuildMachineGun},
    {"big_cannon", BuildBigCannon},
    {"sniper", BuildSniper},
    {"laser", BuildLaser},
    {"drone", BuildDrone},
    {"helicopter", BuildHelicopter},
    {"fighter_jet", BuildFighterJet},
    {"coin_press", BuildCoinPress},
    {"repair_bay", BuildRepairBay},
    {"shield_dome", BuildShieldDome},
};

// The right-hand paths, from the pad and back to it; the left-hand ones are their mirror images. They stay
// on screen and above the battle panel from any cell of any ship.
const std::vector<Vec2> jetPath{{0, 0},  {0, 6},     {1, 12.5f},     {5, 16},    {9, 12},
                                {10, 2}, {8.5f, -7}, {4.5f, -10.5f}, {0.7f, -8}, {0, -4}};
const std::vector<Vec2> helicopterPath{{0, 0},   {4, 0},  {7.5f, 4.5f}, {5.5f, 10.5f}, {0, 12.5f},
                                       {-6, 10}, {-8, 2}, {-6.5f, -6},  {-2.5f, -7},   {-3, -2}};

void AddPad(ItemController &item, std::string_view sprite)
{
    // The pad becomes a sibling of the visual, at the same local position, so it does not move or
    // turn with the visual. This needs `ItemVisual` to be set and to have a parent.
    const Node &visual = *item.ItemVisual;
    Part(*visual.Parent(), Sprite::Get(sprite), Tier::Pad, visual.LocalPosition());
}

void AddFlightPaths(ItemController &item, std::vector<Vec2> points)
{
    // Both the list of points and the visual are held by reference, so the second call sees the
    // points after they are mirrored. The list itself is the function's own copy, which leaves the
    // shared constant paths as they are: {1, 12.5} turns into {-1, 12.5} here alone.
    const auto addPath = [&points, &visual = *item.ItemVisual](std::string name) -> Spline & {
        return visual.Parent()
            ->AddChild(name, visual.LocalPosition())
            .Add<Spline>(points, Spline::Ends::Closed);
    };
    item.splineContainerRight = addPath("RightPath");
    for (Vec2 &point : points)
        point.x = -point.x;
    item.splineContainerLeft = addPath("LeftPath");
}

// Everything stretches with the card, which shrinks when the bag is full.
void BuildItemCard(Node &root)
{
    using namespace widget;
    Put(root, At(0, 0, 120, 140));
    ItemCard &card = root.Add<ItemCard>();
    card.Colors = palette::itemLevels;
    Picture(root, "ui/card_back", Filling());
    card._fillBar = Meter(root, "ui/card_fill", Filling(), FillDirection::Up, 1);
    // The anchors leave a tenth of the card free on each side, so at 120 by 140 the icon gets 96
    // by 112.
    card.ItemIcon = Icon(root, "", Place{.anchorMin = {0.1f, 0.1f}, .anchorMax = {0.9f, 0.9f}});
    Picture(root, "ui/card_frame", Filling());
}
} // namespace

void AddWeaponTemplates()
{
    // The lambda may keep a reference to the table's entry because the table lives as long as the
    // program; the level is a loop variable and has to be copied. The first name made is
    // "items/cannon_1".
    for (const LevelVisual &visual : levelVisuals)
        for (int level = 1; level <= itemLevelCount; ++level)
            Templates::Add(fmt::format("items/{}_{}", visual.id, level),
                           [&visual, level](Node &root) { visual.build(root, level); });
    Templates::Add("items/cell_key_1",
                   [](Node &root) { Part(root, Sprite::Get("items/cell_key"), Tier::Base); });
    AddShotTemplates();
    Templates::Add("hud/item_card", BuildItemCard);
}

void EquipItem(ItemController &item, std::string_view id)
{
    // An id that matches none of these leaves the item unchanged.
    if (id == "big_cannon")
        item.AOEParticles = Templates::Get("effects/shell_burst");
    else if (id == "drone")
        AddPad(item, "items/drone_pad");
    else if (id == "helicopter")
    {
        AddPad(item, "items/helicopter_pad");
        AddFlightPaths(item, helicopterPath);
    }
    else if (id == "fighter_jet")
    {
        AddPad(item, "items/fighter_jet_pad");
        AddFlightPaths(item, jetPath);
        item.AOEParticles = Templates::Get("effects/missile_burst");
    }
}
} // namespace gw
