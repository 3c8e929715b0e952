/*
 * Builds the pool and controller for icons that fly across the screen, and a ribbon banner that
 * waits at zero size until it pops up.
 */
#include "content/hud/Celebrations.h"

#include "content/hud/CanvasOrder.h"
#include "content/widgets/Widgets.h"
#include "game/hud/UIParticleController.h"
#include "game/hud/UIParticlePooler.h"
#include "game/hud/WaveClearedUI.h"

namespace gw
{
namespace
{
using namespace widget;

void BuildFlyingIcon(Node &root)
{
    Put(root, At(0, 0, 136, 136));
    root.Add<UIParticle>()._image = root.Add<Image>();
}
} // namespace

UIParticleController &BuildFlyingIcons(Node &goldTarget)
{
    Canvas &canvas = ScreenCanvas("FlyingIcons", canvasOrder::flyingIcons);
    auto &pool = canvas.GetNode().Add<UIParticlePooler>();
    pool._uiParticle = Template("FlyingIcon", BuildFlyingIcon);

    auto &icons = canvas.GetNode().Add<UIParticleController>();
    icons._canvas = canvas;
    icons._uiParticlePooler = pool;
    // Gold is the only type with an entry, so another type needs its own sprite and target here.
    icons._uiParticleEntries = {{UIParticleType::Gold, Sprite::Get("ui/icon_coin"), goldTarget}};
    return icons;
}

WaveClearedUI &BuildClearedBanner(Node &parent, std::string_view text, float y)
{
    Node &holder = Box(parent, "ClearedBanner", OnScreen(540, y, 860, 150)).GetNode();
    UiRect &ribbon = Box(holder, "Ribbon");
    Picture(ribbon, "ui/glow", At(0, 0, 1150, 420), palette::gold.WithAlpha(0.55f));
    Ribbon(ribbon, Hue::Green, text, At(0, 0, 860), 80);
    // The ribbon, with its glow, starts at scale 0 and can't be seen, while the holder stays
    // active and carries the WaveClearedUI.
    ribbon.GetNode().SetLocalScale(0);

    auto &banner = holder.Add<WaveClearedUI>();
    banner._text = ribbon.GetNode();
    return banner;
}
} // namespace gw
