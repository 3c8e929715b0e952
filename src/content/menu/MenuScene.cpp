/*
 * Builds the main menu: one canvas with the battle page, the skill page, the tab bar and the
 * settings, plus the managers that run them. Each builder stores its widgets in MainMenuManager or
 * in the tutorial's manager, and later steps read those fields back, so the order of calls in
 * BuildMenuScene matters. It also sets what lies on top, since widgets added later to a parent
 * cover earlier ones. The world and skill templates have to be registered before the scene is
 * built, because the builders fetch them by name.
 */
#include "content/menu/MenuScene.h"

#include "content/feedback/SettingsPanel.h"
#include "content/hud/Celebrations.h"
#include "content/menu/MenuBar.h"
#include "content/menu/SkillPage.h"
#include "content/run/PersistentManagers.h"
#include "content/tutorial/TutorialProps.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/ui/Layout.h"
#include "game/feedback/UIBlocker.h"
#include "game/hud/WaveClearedUI.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/PrizeCeremony.h"
#include "game/menu/WorldSelectorUI.h"
#include "game/menu/WorldUI.h"
#include "game/tutorial/FTUEMetaManager.h"

namespace gw
{
namespace
{
using namespace widget;

// Two tabs side by side, centred at -270 and 270, cover the bar from -540 to 540 without a gap.
constexpr float tabWidth = 540;

// The porthole is in the middle of the card.
void BuildWorldCard(Node &root)
{
    UiRect::Of(root);
    WorldUI &card = root.Add<WorldUI>();
    card._worldImage = Picture(root, "", At(0, 0, 720, 720));
    card._shipImage = Icon(root, "", At(0, 0, 480));
    // Rises by 12 in 1.6 seconds and sinks back in the next 1.6. The tween is relative, so the
    // ship bobs about the place it was given above.
    tween::LocalMoveBy(card._shipImage->GetNode(), {0, 12, 0}, 1.6f)
        .Eased(Ease::InOutSine)
        .Looped(forever, Loop::Yoyo);
    // Added after the world and the ship so that it covers them; the window comes next and frames
    // all three.
    card._lockImage = Picture(root, "menu/world_lock", At(0, 0));
    Picture(root, "menu/world_window", At(0, 0));

    // As wide as the banner of a victory, which covers it.
    card._worldNoText = Ribbon(root, Hue::Red, "", At(0, 450, 860));
    card._worldNameText =
        Text(Picture(root, "menu/name_plate", At(0, -420, 720, 130)), "", Filling(60, 0), 66);
}

void BuildWorldStrip(Host page, MainMenuManager &menu)
{
    // The window has no size and only fixes the centre of the view. The strip inside it is a
    // screen large, and its row starts at the left.
    UiRect &window = Box(page, "WorldWindow", OnScreen(540, 1130));
    UiRect &strip = Box(window, "Worlds", At(0, 0, screenSize.x, screenSize.y));
    strip.GetNode().Add<RowLayout>().SetAlignment(anchor::left);

    auto &selector = window.GetNode().Add<WorldSelectorUI>();
    selector._worldUIPrefab = Templates::Get("menu/world_card");
    selector._worldUIParent = strip;
    menu.WorldWindow = window.GetNode();
    menu.WorlUIsParent = strip.GetNode();
    menu.WorldSelectorUI = selector;
}

// Gives the start button.
Button &BuildBattlePage(Host canvas, MainMenuManager &menu)
{
    menu.MainMenuBG = Picture(canvas, "menu/background_battle", Filling()).GetNode();
    const MenuBar bar = BuildMenuBar(canvas, "");
    menu.TitleText = bar.title;
    menu.GoldText = bar.gold;
    BuildWorldStrip(canvas, menu);

    Button &start = PushButton(canvas, Hue::Green, "Start", OnScreen(540, 430, 600, 200));
    // Since start is a reference, the capture refers to the button in the scene and not to a local
    // of this function, so it is still good after the return.
    start.Clicked().Subscribe(menu, [&menu, &start] { menu.OnStartButtonClicked(start); });
    return start;
}

Button &BuildTab(Host bar, std::string name, float x)
{
    Button &tab = Named(std::move(name), PictureButton(bar, "menu/tab", At(x, 0, tabWidth, 200)));
    tab.ShowsWhenDisabled = false;
    AddGlow(tab, 0.3f);
    return tab;
}

// Lies over the switch bar, which lies over the tab. Gives its icon.
Node &BuildTabCaption(Host bar, const Button &tab, std::string_view icon)
{
    UiRect &caption = Box(bar, "Caption", At(tab.Rect().AnchoredPosition().x, 0));
    // The words are the node name given to BuildTab, so renaming a tab's node also changes what
    // the player reads.
    Text(caption, tab.GetNode().Name(), At(70, 0), 58);
    return Icon(caption, icon, At(-140, 0, 140)).GetNode();
}

void BuildTabs(Host canvas, MainMenuManager &menu, FTUEMetaManager &tutorial)
{
    menu.BottomPart = Box(canvas, "BottomPart").GetNode();
    Image &bar = Panel(*menu.BottomPart, OnScreen(540, 95, 1100, 210), "menu/tab_bar");
    Button &upgrades = BuildTab(bar, "Upgrades", -tabWidth / 2);
    Button &battle = BuildTab(bar, "Battle", tabWidth / 2);
    upgrades.Clicked().Subscribe(menu, &MainMenuManager::OnUpgradesButtonClicked);
    battle.Clicked().Subscribe(menu, &MainMenuManager::OnBattleButtonClicked);

    menu.MetaButton = upgrades.Rect();
    // Starts empty. It has to be added between the tabs and their captions, or it would hide the
    // captions or lie under the tabs.
    menu.SwitchBar = Meter(bar, "menu/switch_bar", At(0, 0), FillDirection::Right, 0);
    menu.MetaIcon = BuildTabCaption(bar, upgrades, "ui/icon_upgrades");
    menu.BattleIcon = BuildTabCaption(bar, battle, "ui/icon_battle");
    // Hangs on the icon, not on the bar, so it moves with the icon; MetaIcon must therefore be set
    // first.
    menu.MetaButtonNotification = Hidden(Picture(*menu.MetaIcon, "ui/badge", At(-58, 52))).GetNode();
    tutorial.MetaButton = upgrades;
    tutorial.BattleButton = battle;
}

void BuildSettings(Node &canvas, MainMenuManager &menu)
{
    Button &button = Named("Settings", PictureButton(canvas, "ui/button_settings", OnScreen(84, 1846)));
    button.Clicked().Subscribe(menu, &MainMenuManager::OnSettingsButtonClicked);
    menu.SettingsButton = button;
    menu.SettingsPanel = BuildSettingsPanel(canvas);
}
} // namespace

void AddMenuTemplates()
{
    Templates::Add("menu/world_card", BuildWorldCard);
    Templates::Add("menu/skill_node", BuildSkillNode);
}

void BuildMenuScene()
{
    BuildPersistentManagers();
    Node::Create("Main Camera").Add<Camera>().background = palette::panel;

    auto &menu = Node::Create("MainMenuManager").Add<MainMenuManager>();
    auto &tutorial = Node::Create("MenuTutorial").Add<FTUEMetaManager>();
    menu.MenuCanvas = ScreenCanvas("MenuCanvas");
    Node &canvas = menu.MenuCanvas->GetNode();

    // Comes first on the canvas so that its background lies beneath the rest. It also sets
    // TitleText and GoldText, and GoldText is needed further down.
    tutorial.StartButton = BuildBattlePage(canvas, menu);
    BuildSkillPage(canvas, menu);
    BuildTabs(canvas, menu, tutorial);
    menu.WaveClearedUI = BuildClearedBanner(canvas, "World cleared!", 1580);
    BuildSettings(canvas, menu);
    // Added after the pages, the tabs and the settings, so that it lies over them.
    Backdrop(canvas, 0).GetNode().Add<UIBlocker>();
    // Child 0 of the pill is its coin, so this too relies on the order of children in the pill.
    BuildFlyingIcons(menu.GoldText->GetNode().Parent()->Child(0));
    menu.GetNode().Add<PrizeCeremony>();

    tutorial.HandPrefab = Templates::Get("tutorial/hand");
    // SettingsButton is set by BuildSettings, so this cannot move above that call.
    tutorial.SettingsButton = menu.SettingsButton->GetNode();
    // The tutorial gets the whole pill, not just the number.
    tutorial.Gold = menu.GoldText->GetNode().Parent();
    // The last widget added to the canvas, and hidden, so that once shown it covers everything
    // built before it.
    tutorial._clickBlocker = Hidden(Backdrop(canvas, 0)).GetNode();
}
} // namespace gw
