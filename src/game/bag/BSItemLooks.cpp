/*
 * Animates an item's picture node with tweens while its plate and shadow sprites fade alongside.
 * Lift, Land and Swell first go through Rest, which stops the node's running tweens and centres
 * it, so each motion starts from a known place. The sprites' fades are stopped separately, by
 * FadeAnew. OnUpdate copies the plate's colour into its material, so the hit effect follows the
 * level's colour.
 */
#include "game/bag/BSItemLooks.h"

#include "engine/render/Material.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteView.h"
#include "engine/scene/Node.h"

namespace gw
{
namespace
{
constexpr float liftedScale = 1.08f;
// What lies under a lifted item shows through its plate.
constexpr float liftedPlateAlpha = 0.75f;
constexpr float liftedShadowAlpha = 0.25f;
constexpr float liftSeconds = 0.12f;

Tween FadeAnew(SpriteView &sprite, float alpha)
{
    // A quick drop can come while the lift's fade still runs; without this both would drive the
    // same alpha.
    tween::KillAll(sprite);
    return tween::Fade(sprite, alpha, liftSeconds);
}
} // namespace

void BSItemLooks::ShowLevel(int level)
{
    plate->SetColor(levelColors.at(static_cast<std::size_t>(level)));
}

void BSItemLooks::Appear()
{
    constexpr float startScale = 0.3f;
    tween::ScaleFromTo(GetNode(), startScale, 1, 0.35f).Eased(Ease::OutBack);
}

void BSItemLooks::Lift()
{
    Rest();
    tween::Scale(GetNode(), liftedScale, liftSeconds).Eased(Ease::OutBack);
    FadeAnew(*plate, liftedPlateAlpha);
    shadow->SetEnabled(true);
    FadeAnew(*shadow, liftedShadowAlpha);
}

void BSItemLooks::Land(Vec3 fromWorld)
{
    constexpr float squash = 0.93f;
    constexpr float glideSpeed = 30;
    constexpr float shortestGlide = 0.07f;
    Node &node = GetNode();
    Rest();
    // Measured after Rest has centred the node, so a leftover offset cannot skew the glide. A way
    // of 3 units takes 0.07 + 3 / 30 = 0.17 seconds.
    const Vec3 way = Flat(fromWorld - node.Position());
    const float seconds = shortestGlide + Length(way) / glideSpeed;
    node.Translate(way);
    Sequence()
        .Append(tween::LocalMove(node, Vec3(0), seconds))
        .Join(tween::Scale(node, squash, seconds).Eased(Ease::InQuad))
        .Append(tween::Scale(node, 1, 0.15f).Eased(Ease::OutBack));
    FadeAnew(*plate, 1);
    FadeAnew(*shadow, 0).OnComplete([this] { shadow->SetEnabled(false); });
}

void BSItemLooks::Swell()
{
    constexpr float swollenScale = 1.35f;
    Rest();
    tween::ScaleFromTo(GetNode(), swollenScale, 1, 0.35f).Eased(Ease::OutBack);
}

// While the deck is dimmed the plate keeps a dusky share of its colour, so that each item still stands on it
// as a silhouette.
void BSItemLooks::OnUpdate()
{
    constexpr float dusk = 0.9f;
    Material &material = plate->GetMaterial();
    material.SetColor("_HitEffectColor", plate->GetColor());
    // Red at 1 gives no blend, 0.5 gives 0.45 and 0 the full 0.9.
    material.SetNumber("_HitEffectBlend", dusk * (1 - material.GetColor().r));
}

void BSItemLooks::Rest()
{
    tween::KillAll(GetNode());
    GetNode().SetLocalPosition(Vec3(0));
}
} // namespace gw
