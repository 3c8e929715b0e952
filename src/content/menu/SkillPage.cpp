/*
 * Builds the skill page: a scrolling column of upgrade nodes under a menu bar. BuildSkillNode
 * makes the template of one node, with its banner, medallion and buy button, and BuildSkillPage
 * gives that template, the container and the state sprites to the SkillTreeManager. Both work from
 * the same node height, step and margin, so the scroll length, the links between medallions and
 * the place of the tutorial's hand stay in agreement when one of these changes.
 */
#include "content/menu/SkillPage.h"

#include "content/menu/MenuBar.h"
#include "engine/ui/ScrollView.h"
#include "game/config/GameConfig.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/MetaManager.h"
#include "game/menu/ScrollSnap.h"
#include "game/menu/SkillTreeManager.h"
#include "game/menu/SkillTreeUpgradeUI.h"

namespace gw
{
namespace
{
using namespace widget;

constexpr float nodeHeight = 240;
// From the top of one node to the top of the next, which leaves a gap of 270 - 240 = 30.
constexpr float nodeStep = 270;
// Above the first node and below the last.
constexpr float margin = 70;
constexpr float medallionX = -390;
constexpr float buyButtonX = 350;

void BuildBanner(Node &root, SkillTreeUpgradeUI &node)
{
    const Color unlit = colors::white.WithAlpha(0);
    // The glow is in place but has zero alpha, so raising its alpha is what makes it appear.
    node.GrowBanner = Picture(root, "menu/node_glow_banner", At(115, 0, 840, 290), unlit);
    node.Banner = Picture(root, "menu/node_banner_locked", At(115, 0, 760, 210));
    node._upgradeTitleText = Text(root, "", At(0, 36, 430), Lettering(56).Left());
    node._upgradeInfoText = Text(root, "", At(0, -32, 430), Lettering(42).Left().Pale());

    // Stands where the button comes and goes.
    node._upgradeIcon = Icon(root, "ui/icon_lock", At(buyButtonX, 0, 96));
    node._unlockedUpgradeIconSprite = Sprite::Get("ui/icon_upgrades");
}

void BuildMedallion(Node &root, SkillTreeUpgradeUI &node)
{
    // It spans the gap to the medallion above.
    const Place link = At(medallionX, nodeStep / 2, 40, 60);
    // Centred 135 above the middle of the node and 60 high, it runs from 105 to 165. The gap
    // between nodes lies from 120 to 150, so the line reaches 15 into each node. Being added
    // before the medallion, it passes under it.
    Picture(root, "menu/node_line", link);
    node._lineFill = Meter(root, "menu/node_line_fill", link, FillDirection::Down, 0);

    UiRect &medallion = Box(root, "Medallion", At(medallionX, 0));
    node.GrowFrame = Picture(medallion, "menu/node_glow_frame", At(0, 0), colors::white.WithAlpha(0));
    node._centerOuterFill = Meter(medallion, "menu/node_outer_fill", At(0, 0), FillDirection::Down, 0);
    Picture(medallion, "menu/node_center", At(0, 0));
    node._centerFill = Meter(medallion, "menu/node_center_fill", At(0, 0), FillDirection::Down, 0);
    node.Frame = Picture(medallion, "menu/node_frame_locked", At(0, 0));
    node._centerIcon = Icon(medallion, "", At(0, 0, 128));

    // The lock and the check mark share this corner, so they are meant to be seen one at a time.
    const Place corner = At(74, -72, 76);
    node._lockIcon = Icon(medallion, "ui/icon_lock", corner);
    node._checkmarkIcon = Hidden(Icon(medallion, "ui/icon_check", corner));
    // Showing the check mark is not enough: its scale must also be raised from 0.
    node._checkmarkIcon->GetNode().SetLocalScale(0);
    node._nextTextInformationImage = Hidden(Picture(medallion, "menu/node_hint", At(-74, 74)));
}

void BuildBuyButton(Node &root, SkillTreeUpgradeUI &node)
{
    Button &buy = Hidden(Named("Buy", PushButton(root, Hue::Green, "", At(buyButtonX, 0, 230, 130))));
    Icon(buy, "ui/icon_coin", At(-64, faceLift, 60));
    node._upgradePriceText = Text(buy, "", At(32, faceLift, 120), 54);
    // No field keeps this label, so its name is the handle by which it can be found; keep the name
    // when changing the text.
    Hidden(Named("FreeText", Text(buy, "FREE", At(0, faceLift), 56)));
    node._upgradeButton = buy;
}

// The tutorial hangs its hand from the bottom right corner of the container's parent, so that parent reaches
// just far enough to put the fingertip on the first buy button.
Node &BuildNodeContainer(UiRect &content)
{
    const Vec2 fingertipToCorner{276, 498};
    // Measured from the top centre of the content: 350 + 276 = 626 to the right and 70 + 120 + 498
    // = 688 down. The head is centred, so it needs twice that width, 1252, to put its right edge
    // at 626.
    const Vec2 corner = Vec2(buyButtonX, margin + nodeHeight / 2) + fingertipToCorner;
    UiRect &head =
        Box(content, "Head", At(0, 0, corner.x * 2, corner.y).From(anchor::top).Pivoted(anchor::top));
    return Box(head, "Skills", At(0, 0).From(anchor::top)).GetNode();
}
} // namespace

void BuildSkillNode(Node &root)
{
    // The top edge hangs one margin below the container's top, which puts the middle of the first
    // node at 70 + 120 = 190, the height that BuildNodeContainer counts on.
    Put(root, At(0, -margin, 1000, nodeHeight).From(anchor::top).Pivoted(anchor::top));
    auto &node = root.Add<SkillTreeUpgradeUI>();
    // Negative because y grows upwards: the tops of successive nodes lie at -70, -340, -610.
    node._nextUpgradeYOffset = -nodeStep;
    BuildBanner(root, node);
    BuildMedallion(root, node);
    BuildBuyButton(root, node);
}

void BuildSkillPage(Node &canvas, MainMenuManager &menu)
{
    const Vec2 away = menu.metaPageStartPos;
    Image &page = Named(
        "MetaPage", Panel(canvas, At(away.x, away.y, screenSize.x, screenSize.y), "menu/background_skills"));
    menu.MetaPage = page.Rect();

    auto &tree = page.GetNode().Add<SkillTreeManager>();
    tree.skillTreeConfig = &GameConfig::Current().skillTree;
    // The last node has no gap after it, so one gap is taken off. Ten entries give 2700 - 30 =
    // 2670, and the content is 2810 high with both margins. With no entries the content still
    // comes to 110.
    const float chainHeight =
        float(tree.skillTreeConfig->Entries.size()) * nodeStep - (nodeStep - nodeHeight);
    ScrollView &scroller = Scroller(page, OnScreen(540, 980, screenSize.x, 1600), chainHeight + 2 * margin);

    auto &snap = scroller.GetNode().Add<ScrollSnap>();
    snap.scrollRect = scroller;
    snap.contentPanel = scroller.Content;
    // The menu and the tree share one snap, so both steer the same scroll position.
    menu.scrollSnap = tree._scrollSnap = snap;

    tree.upgradeUIPrefab = Templates::Get("menu/skill_node");
    tree.upgradesContainer = BuildNodeContainer(*scroller.Content);
    tree.OpenadBannerSprite = Sprite::Get("menu/node_banner_open");
    tree.OpenadFrameSprite = Sprite::Get("menu/node_frame_open");
    tree.TakenBannerSprite = Sprite::Get("menu/node_banner_taken");
    tree.TakenFrameSprite = Sprite::Get("menu/node_frame_taken");

    // The right side runs first, so the bar is built before the MetaManager is added; coming after
    // the scroller, it also lies over the skills.
    page.GetNode().Add<MetaManager>().GoldText = BuildMenuBar(page, "Shipyard").gold;
}
} // namespace gw
