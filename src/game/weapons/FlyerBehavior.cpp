/*
 * Moves an item's visual between its place on deck and a flight path. Battle entry records the
 * deck position, PrepareFollower readies the spline follower and FlyPath starts it, in that order.
 * ReturnToDeck stops the flight and restores the pose, both after a flight and before a new one.
 */
#include "game/weapons/FlyerBehavior.h"

#include "engine/motion/Animator.h"
#include "engine/motion/Spline.h"
#include "engine/motion/SplineFollower.h"
#include "engine/motion/Tween.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Node.h"
#include "game/hud/ItemCard.h"
#include "game/run/DrawLayers.h"
#include "game/weapons/ItemController.h"

namespace gw
{
namespace
{
void DrawIn(std::string_view layer, Node &visual)
{
    for (Drawable *drawable : visual.GetAllInChildren<Drawable>(Search::All))
        drawable->SetSortingLayer(layer);
}
} // namespace

void FlyerBehavior::OnEnterBattle(ItemController &item)
{
    // Read while the visual stands on deck; ReturnToDeck puts it back at this very spot.
    _deckPosition = item.ItemVisual->LocalPosition();
    PlayParticles(item);
}

void FlyerBehavior::OnExitBattle(ItemController &item)
{
    StopParticles(item);
    if (item.Animator)
        item.Animator->SetEnabled(false);
    ReturnToDeck(item);
}

void FlyerBehavior::LeaveDeck(ItemController &item)
{
    DrawIn(sorting::aircraft, *item.ItemVisual);
}

void FlyerBehavior::ReturnToDeck(ItemController &item) const
{
    Node &visual = *item.ItemVisual;
    // Whatever drives the visual stops before the pose is set, or a running tween could write over
    // it.
    if (item.splineAnimate)
        item.splineAnimate->Pause();
    tween::KillAll(visual);
    visual.SetLocalPosition(_deckPosition);
    visual.SetLocalRotation(noRotation);
    visual.SetLocalScale(1);
    DrawIn(sorting::playerShip, visual);
}

SplineFollower &FlyerBehavior::PrepareFollower(ItemController &item, float flightSeconds)
{
    item.splineAnimate = item.ItemVisual->Get<SplineFollower>();
    SplineFollower &follower = *item.splineAnimate;
    follower.Pause();
    follower.pace = SplineFollower::Pace::ByDuration;
    follower.duration = flightSeconds;
    return follower;
}

void FlyerBehavior::FlyPath(ItemController &item, unsigned launchIndex)
{
    LeaveDeck(item);
    // PrepareFollower must have run, as splineAnimate is used here without a check.
    item.splineAnimate->path = launchIndex % 2 == 0 ? item.splineContainerRight : item.splineContainerLeft;
    item.splineAnimate->Restart();
}

void FlyerBehavior::RestartCard(ItemController &item)
{
    if (item.ItemCard)
        item.ItemCard->ResetAndRestartFill();
}
} // namespace gw
