/*
 * Builds the two panels along the bottom of the screen: the bag canvas, which lies in the world,
 * and the battle panel, which is a child of the hud. Both take their gauges from StatusRow. The
 * bars, labels and buttons are stored in GameUIManager, and the clicks of the port's buttons go to
 * GameManager.
 */
#include "content/hud/Docks.h"

#include "content/widgets/Widgets.h"
#include "engine/ui/GroupAlpha.h"
#include "engine/ui/Layout.h"
#include "game/hud/GameUIManager.h"
#include "game/hud/HealthBar.h"
#include "game/run/DrawLayers.h"
#include "game/run/GameManager.h"
#include "game/run/PhaseActions.h"

namespace gw
{
namespace
{
using namespace widget;

constexpr float buttonY = 86;
constexpr float buttonHeight = 150;

// Handed back as references, so that port and battle can each store their own set in separate
// fields of the hud.
struct ShipStatus
{
    HealthBar &hull;
    Label &power;
    HealthBar &shield;
};

HealthBar &StatusBar(Host parent, float x, Color color, std::string_view icon)
{
    const Bar bar = ValueBar(parent, At(x, 0, 340, 56), color, icon);
    auto &gauge = bar.frame.GetNode().Add<HealthBar>();
    gauge._bufferImage = bar.buffer;
    gauge._foregroundImage = bar.fill;
    gauge._healthText = bar.text;
    return gauge;
}

ShipStatus StatusRow(Host parent, const Place &place)
{
    UiRect &row = Box(parent, "ShipStatus", place);
    return {StatusBar(row, -312, palette::hull, "ui/icon_heart"), Pill(row, "ui/icon_power", At(4, 0, 236)),
            StatusBar(row, 346, palette::shield, "ui/icon_shield")};
}

// From the bottom left corner of the bag canvas, which is that of the screen.
Place OnDock(float x, float y, float width, float height)
{
    return At(x, y, width, height).From(anchor::bottomLeft);
}

struct Purchase
{
    Button &button;
    Label &price;
};

// Icon, caption, coin and price are laid out by hand on the button's face. The price reads 0 until
// the hud writes the real one through the returned label.
Purchase PurchaseButton(Host dock, float x, Hue hue, const std::string &caption, std::string_view icon)
{
    Button &button = Named(caption, PushButton(dock, hue, "", OnDock(x, buttonY, 306, buttonHeight)));
    Icon(button, icon, At(-84, faceLift, 96)).GetNode().Add<GroupAlpha>();
    Text(button, caption, At(50, faceLift + 26, 164), 44);
    Icon(button, "ui/icon_coin", At(-4, faceLift - 24, 46));
    return {button, Text(button, "0", At(80, faceLift - 24, 110), Lettering(48).Left())};
}

void BuildPortButtons(Host dock, GameUIManager &hud, GameManager &run)
{
    // On a screen 1080 wide the cell button spans 20 to 326, reroll 340 to 646 and battle 660 to
    // 1060. That leaves 14 points between them and 20 at the sides, so a wider button has to take
    // its room from another.
    const Purchase cell = PurchaseButton(dock, 173, Hue::Blue, "Cell", "ui/icon_cell_plus");
    const Purchase reroll = PurchaseButton(dock, 493, Hue::Gold, "Reroll", "ui/icon_reroll");
    hud.BuyGridButton = cell.button;
    hud.BuyGridCostText = cell.price;
    hud.RerollButton = reroll.button;
    hud.RerollCostText = reroll.price;
    hud.BattleButton =
        PushButton(dock, Hue::Green, "Battle", OnDock(860, buttonY, 400, buttonHeight), "ui/icon_battle");

    // Off until the rules, or the tutorial, first allow them.
    for (const Ref<Button> &button : {hud.BuyGridButton, hud.RerollButton, hud.BattleButton})
        hud.SetButtonsInteractable(*button, false);

    hud.BuyGridButton->Clicked().Subscribe(run, &GameManager::OnBuyGridButtonClicked);
    hud.RerollButton->Clicked().Subscribe(run, &GameManager::OnRerollButtonClicked);
    hud.BattleButton->Clicked().Subscribe(run, &GameManager::OnBattleButtonClick);
}

// It stands over the shelf's left end, clear of the ship and of the finger.
void BuildPowerPreview(Host dock, GameUIManager &hud)
{
    Image &preview = Named("PowerPreview", Picture(dock, "ui/pill", OnDock(160, 630, 280, 88)));
    Icon(preview, "ui/icon_power", At(30, 0, 92).From(anchor::left));
    hud.currentTotalDamageDifferenceText = Text(preview, "0", At(4, 0, 136), 56);
    hud.currentTotalDamageDifferenceImage = Icon(preview, "ui/arrow_up", At(-42, 0, 56).From(anchor::right));
    // Both arrows are handed over, so that the one image can serve a gain and a loss.
    hud.PositiveTotalDamageDifferenceSprite = Sprite::Get("ui/arrow_up");
    hud.NegativeTotalDamageDifferenceSprite = Sprite::Get("ui/arrow_down");
    Hidden(preview);
}
} // namespace

Node &BuildBagCanvas(GameUIManager &hud, GameManager &run)
{
    constexpr float height = 620;
    // Every ship's berth is within a few screen points of this.
    constexpr float shipZ = -21.33f;
    // The camera shows twice its size from bottom to top, and the screen's points share that
    // height. With a size of 12 and 1920 points, one point would be 24 / 1920 = 0.0125 units, and
    // the canvas's 620 points 7.75 units.
    const float unitsPerPoint = 2 * PhaseActions::SeaportCamSize / screenSize.y;
    const float screenBottomZ = shipZ + PhaseActions::SeaportOffset.z - PhaseActions::SeaportCamSize;

    Node &dock = Node::Create("BSCanvas");
    // The position is that of the canvas's centre, so it goes half the canvas's height up from the
    // bottom of the view.
    dock.SetLocalPosition({0, 0, screenBottomZ + height / 2 * unitsPerPoint});
    Canvas::AddToWorld(dock, {screenSize.x, height}, unitsPerPoint).SetSortingLayer(sorting::interface);
    dock.SetActive(false);

    // Its upper edge is just short of the stern.
    Picture(dock, "ui/panel_battle", OnDock(540, 240, 1140, 646));
    Named("TrayShelf", Picture(dock, "ui/tray_shelf", OnDock(540, 394, 1060, 312)));
    // The row fits from 162 to 238, between the buttons' top at 86 + 75 = 161 and the shelf's
    // lower edge at 394 - 156 = 238.
    const ShipStatus status = StatusRow(dock, OnDock(540, 200, 1080, 76));
    hud.healthBarBag = status.hull;
    hud.currentTotalDamageTextBagBar = status.power;
    hud.shieldBarBag = status.shield;
    BuildPortButtons(dock, hud, run);
    BuildPowerPreview(dock, hud);
    return dock;
}

void BuildBattlePanel(GameUIManager &hud, GameManager &run)
{
    UiRect &panel =
        Box(hud, "BattlePhaseUI", At(0, 0, 1080, 400).From(anchor::bottom).Pivoted(anchor::bottom));
    Picture(panel, "ui/panel_battle", Filling(-30).Moved(0, -30));
    const ShipStatus status = StatusRow(panel, At(0, -60, 1080, 76).From(anchor::top));
    hud.healthBarBattle = status.hull;
    hud.currentTotalDamageTextBattleBar = status.power;
    hud.shieldBarBattle = status.shield;

    // The well reaches from 10 to 298 points and the status row from 302 to 378, in a panel 400
    // high, so a taller well needs a taller panel.
    Image &well = Picture(panel, "ui/inset", At(0, 154, 1056, 288).From(anchor::bottom));
    Node &cards = Box(well, "ItemCards", Filling(6)).GetNode();
    cards.Add<GridLayout>().SetSpacing({4, 2});
    run._containerRectTransform = cards;
    hud.BattlePhaseUI = Hidden(panel).GetNode();

    // Nothing launches the missile, so its button has no face.
    hud._missileAttackButton =
        Box(hud, "MissileButton", OnScreen(120, 500, 160, 160)).GetNode().Add<Button>();
}
} // namespace gw
