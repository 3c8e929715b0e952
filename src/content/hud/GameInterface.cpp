/*
 * Assembles the interface of a run and hands its parts to the objects that drive them. The
 * GameUIManager is added to the canvas first, because the builders write their results into its
 * fields; the bag's canvas goes to the bag instead, and the cleared banner to the run. The
 * progress bar and the wave, boss and double cell banners start hidden.
 */
#include "content/hud/GameInterface.h"

#include "content/feedback/SettingsPanel.h"
#include "content/hud/CanvasOrder.h"
#include "content/hud/Celebrations.h"
#include "content/hud/Docks.h"
#include "content/hud/EndScreenCanvas.h"
#include "content/hud/Flourishes.h"
#include "content/widgets/Widgets.h"
#include "engine/ui/Layout.h"
#include "game/bag/BSManager.h"
#include "game/hud/ExtraGridController.h"
#include "game/hud/GameUIManager.h"
#include "game/hud/ProgressBarController.h"
#include "game/hud/UIParticleController.h"
#include "game/hud/WaveClearedUI.h"
#include "game/hud/WaveTextController.h"
#include "game/run/GameManager.h"

namespace gw
{
namespace
{
using namespace widget;

// Shared by the settings button, the boss banner and the gold pill, so that they stay in one line.
constexpr float topRowY = 1836;

// It has no height, so that the layout puts its middle on the line between two waves.
void BuildWaveMarker(Node &root)
{
    UiRect::Of(root).SetSize({72, 0});
    Picture(root, "ui/progress_marker", At(0, 0));
}

// High on the right edge, where no enemy stops to fire.
ProgressBarController &BuildProgressBar(Host canvas)
{
    Node &root = Hidden(Box(canvas, "ProgressBar", OnScreen(1016, 1440, 72, 520))).GetNode();
    auto &bar = root.Add<ProgressBarController>();
    Image &track = Picture(root, "ui/progress_track", Filling(8, 0));
    bar.fillImage = Meter(track, "ui/progress_fill", Filling(14), FillDirection::Up, 0);

    // Inset by 14 at the top and bottom like the fill, so it is 520 - 28 = 492 high, and the ship
    // and the markers are placed along the same span that the fill covers.
    UiRect &travel = Box(root, "Travel", Filling(0, 14));
    bar.separatorPrefab = Template("WaveMarker", BuildWaveMarker);
    bar.separatorParent = Box(travel, "Markers");
    bar.separatorParent->GetNode()
        .Add<ColumnLayout>()
        .SetSpread(LineLayout::Spread::EqualShares)
        .SetAlignment(anchor::top);

    // The end mark and the boss icon share this spot, 30 above the top of the travel.
    const Place end = At(0, 30).From(anchor::top);
    bar.FillEndImage = Meter(Picture(travel, "ui/progress_end", end), "ui/progress_end_fill", At(0, 0),
                             FillDirection::Up, 0);
    bar.shipIcon = Picture(travel, "ui/progress_ship", At(0, 5).From(anchor::bottom)).Rect();
    bar.BossIcon = Icon(travel, "ui/boss_skull", At(0, 30, 84).From(anchor::top)).Rect();
    return bar;
}

WaveTextController &BuildWaveBanner(Host canvas)
{
    Node &root = Hidden(Box(canvas, "WaveBanner")).GetNode();
    Image &band = Picture(root, "ui/banner_strip", OnScreen(540, 1680, 640, 128));
    PoppingIn(band);
    auto &banner = root.Add<WaveTextController>();
    // The controller gets the band, not the label: the label is its child, so moving or scaling
    // the band takes the words along.
    banner.originalTextRectTransform = band.Rect();
    banner.waveText = Text(band, "", At(0, 0, 480), 88);
    return banner;
}

// It stays up from the port before the boss to the end of that battle, so it keeps to the top row.
Node &BuildBossBanner(Host canvas)
{
    // Centred at 458 and 590 wide, it runs from 163 to 753, between the settings button at 84 and
    // the gold pill at 925.
    Image &band = Named("BossWave", Picture(canvas, "ui/banner_boss", OnScreen(458, topRowY, 590, 104)));
    // Fits the art to the band's height of 104, whatever the height of the sprite: one 208 high
    // gets a scale of 0.5.
    band.ArtScale = 104 / band.GetSprite().Size().y;
    Breathing(Icon(band, "ui/boss_skull", At(-168, 0, 84)));
    Text(band, "Boss Wave", At(42, 0, 320), 62);
    PoppingIn(band);
    return Hidden(band).GetNode();
}

// Its origin is the badge's place on the cell button, and it is enlarged so that the docked icon is legible.
ExtraGridController &BuildDoubleCellBanner(Host canvas)
{
    constexpr float zoom = 2.4f;
    Node &root =
        Hidden(Box(canvas, "DoubleCellBanner", OnScreen(cellButtonBadge.x, cellButtonBadge.y))).GetNode();
    root.SetLocalScale(zoom);
    // Turns a screen point into the root's own units: subtract the origin, then undo the zoom. A
    // point 240 to the right of the badge becomes 100 here. Sizes below are in these units too, so
    // the icon of 100 shows 240 wide.
    const Vec2 middle = (Vec2(540, 1320) - cellButtonBadge) / zoom;

    auto &banner = root.Add<ExtraGridController>();
    // One press of the cell button opens two cells here, and each is paid for as it is opened.
    banner.ExtraGridText = Text(root, "2 cells in one go!\n<color=#F2FBFF>each at its own price</color>",
                                At(middle.x, middle.y + 80, 420, 90), Lettering(32).Gold());
    banner.ExtraGridIcon = Icon(root, "ui/icon_double_cell", At(middle.x, middle.y - 10, 100)).Rect();
    return banner;
}

void BuildSettings(GameUIManager &hud)
{
    hud._settingsButton = Named("Settings", PictureButton(hud, "ui/button_settings", OnScreen(84, topRowY)));
    hud._settingsButton->Clicked().Subscribe(hud, &GameUIManager::OnSettingsButtonClicked);
    // The panel has a canvas of its own, so its order against the HUD is set by canvasOrder and
    // not by when it is built.
    hud.settingsPanel = BuildSettingsPanel(ScreenCanvas("SettingsCanvas", canvasOrder::settings).GetNode());
}

void BuildGains(GameUIManager &hud)
{
    hud.InGameGoldText = GoldPill(hud, OnScreen(925, topRowY));
    // The label's parent is the pill, and its first child is the coin, so this depends on the
    // order of children inside the pill.
    Node &coin = hud.InGameGoldText->GetNode().Parent()->Child(0);
    std::vector<UIParticleEntry> &entries = BuildFlyingIcons(coin)._uiParticleEntries;
    // Both entries read BattlePhaseUI at this moment, so it must be filled in before BuildGains
    // runs.
    entries.push_back({UIParticleType::Health, Sprite::Get("ui/icon_heart"), hud.BattlePhaseUI});
    entries.push_back({UIParticleType::Shield, Sprite::Get("ui/icon_shield"), hud.BattlePhaseUI});
}
} // namespace

GameUIManager &BuildGameInterface(GameManager &run, BSManager &bag)
{
    Node &canvas = ScreenCanvas("GameCanvas", canvasOrder::hud).GetNode();
    auto &hud = canvas.Add<GameUIManager>();
    hud.playerShip = run.PlayerShip;

    bag.Mod.BSCanvas = BuildBagCanvas(hud, run);
    BuildBattlePanel(hud, run);
    hud.ProgressBarController = BuildProgressBar(canvas);
    hud.WaveTextController = BuildWaveBanner(canvas);
    hud.BossWaveText = BuildBossBanner(canvas);
    hud.ExtraGridController = BuildDoubleCellBanner(canvas);
    run._waveClearedUI = BuildClearedBanner(canvas, "Wave cleared!", 1420);
    BuildGains(hud);
    BuildSettings(hud);
    BuildEndScreens(hud, run);
    return hud;
}
} // namespace gw
