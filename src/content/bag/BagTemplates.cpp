/*
 * Registers the templates of the bag and assembles the bag manager of the game scene. BuildCell()
 * makes one cell with its two hidden marks, BuildTray() makes an inactive container for loose
 * items, and Tune() sets the look and the insets. BuildBag() ties these together, and needs the
 * configuration loaded and AddBagTemplates() called beforehand, since it fetches the "bag/cell"
 * template.
 */
#include "content/bag/BagTemplates.h"

#include "content/bag/BagEffects.h"
#include "content/bag/BagItems.h"
#include "content/bag/InfoPanel.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteView.h"
#include "game/bag/BSGrid.h"
#include "game/bag/BSGridCell.h"
#include "game/bag/BSManager.h"
#include "game/config/GameConfig.h"
#include "game/run/DrawLayers.h"
#include "game/run/PhysicsLayers.h"

namespace gw
{
namespace
{
// The mark's node is named after its sprite and starts inactive. The view is returned so that the
// cell can keep it and switch it on.
SpriteView &AddHiddenMark(Node &cell, std::string_view sprite, int order)
{
    SpriteView &mark = AddDeckSprite(cell.AddChild(std::string(sprite)), sprite, order);
    mark.GetNode().SetActive(false);
    return mark;
}

void BuildCell(Node &root)
{
    // A quarter turn lays the cell flat; the tray gets the same turn, so both lie in one plane.
    root.SetLocalRotation(Euler(90, 0, 0));
    root.SetLayer(layers::gridCell);
    root.Add<Collider>(Shape::Box({1, 1, 0.1f}));
    auto &cell = root.Add<BSGridCell>();
    cell.cellBackgroundRenderer = AddDeckSprite(root, "bag/cell", deckOrder::cell);
    // The order of 0 does not last: the SetSorting call below replaces both layer and order.
    cell.highlightRenderer = AddHiddenMark(root, "bag/cell_highlight", 0);
    // Over the dragged item, which would hide it, and under that item's information panel.
    cell.highlightRenderer->SetSorting(sorting::dragOnTop, 5500);
    cell.NewGridIcon = AddHiddenMark(root, "bag/cell_new", deckOrder::newCell);
}

Node &BuildTray()
{
    Node &tray = Node::Create("ItemInventoryContainer");
    tray.SetLocalPosition({0, 0, -27.7f});
    tray.SetLocalRotation(Euler(90, 0, 0));
    tray.SetActive(false);
    return tray;
}

// The tray frame is given in screen points and converted at 1/96 unit each: 1010 by 240 becomes
// about 10.5 by 2.5 units. It must be changed together with the shelf in the bag canvas.
void Tune(BSMod &mod)
{
    mod.EnableMergeHighlight = true;
    mod.EnableMergeShake = true;
    mod.PlaceHighlightColor = Color::Hex(0x4dff7a);
    mod.MergeHighlightColor = Color::Hex(0xfff06a);
    mod.ReplaceValidHighlightColor = Color::Hex(0xff9f38);
    mod.ReplaceInvalidHighlightColor = Color::Hex(0xff3b30);
    mod.ShakeStrength.z = 6;
    // Half of the widest item, and the rim of the shelf.
    constexpr float inset = 1.8f;
    // The signs differ so that both insets point inward: 1.8 to the right from the left edge, 1.8
    // to the left from the right edge.
    mod.iPhoneLeftOffset.x = inset;
    mod.iPhoneRightOffset.x = -inset;
    // The well of the shelf that the bag canvas draws under the tray, 1010 by 240 screen points.
    mod.TrayFrameSize = Vec2(1010, 240) * portUnitsPerPoint;
}
} // namespace

void AddBagTemplates()
{
    Templates::Add("bag/grid", [](Node &root) { root.Add<BSGrid>(); });
    Templates::Add("bag/cell", BuildCell);
    Templates::Add("hud/item_info", BuildInfoPanel);
    AddBagItemTemplates();
    AddBagEffectTemplates();
}

BSManager &BuildBag()
{
    auto &bag = Node::Create("BSManager").Add<BSManager>();
    BSMod &mod = bag.Mod;
    mod.AllItems = GameConfig::Current().bagItems.All();
    mod.AllGrids = GameConfig::Current().bags.All();
    mod.CellPrefab = Templates::Get("bag/cell");
    mod.LockedCellBackground = Sprite::Get("bag/cell_locked");
    mod.UnlockedCellBackground = Sprite::Get("bag/cell");
    mod.ItemInventoryContainer = BuildTray();
    Tune(mod);
    return bag;
}
} // namespace gw
