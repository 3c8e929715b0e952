/*
 * Turns a weapon's parts toward one enemy at a time while a battle lasts. Entering battle notes
 * the parts with their rest rotations and starts a routine that, frame by frame, first settles the
 * target and then turns the parts some way toward it. TurnToward swings the same parts by a timed
 * tween instead, and the next Follow that turns them ends that swing.
 */
#include "game/weapons/TurretBehavior.h"

#include "engine/core/Clock.h"
#include "engine/scene/Node.h"
#include "game/config/ItemConfig.h"
#include "game/enemies/EnemyController.h"
#include "game/weapons/ItemController.h"
#include "game/weapons/TargetingUtility.h"

namespace gw
{
namespace
{
constexpr float trackingTurnTime = 0.2f;
constexpr float pointBlank = 0.1f;

Vec3 WayTo(const ItemController &item, const EnemyController &enemy)
{
    return enemy.GetNode().Position() - item.GetNode().Position();
}

Vec3 AnglesToward(const ItemController &item, const EnemyController &enemy)
{
    return {90, Heading(WayTo(item, enemy)), 0};
}
} // namespace

void TurretBehavior::OnEnterBattle(ItemController &item)
{
    // The parts are gathered anew for each battle, and before tracking starts, because tracking
    // overwrites the rotations that are noted here as rest.
    _parts.clear();
    if (_mount.turnsWholeVisual)
        _parts.push_back({item.ItemVisual, item.ItemVisual->LocalRotation()});
    else if (item.RotateAbleBodies)
        for (Node *body : item.RotateAbleBodies->Children())
            _parts.push_back({body, body->LocalRotation()});
    // Must be set before StartTracking, which starts nothing outside a battle.
    _inBattle = true;
    StartTracking(item);
}

void TurretBehavior::OnExitBattle(ItemController &)
{
    _inBattle = false;
    StopTracking();
    // A turn still running would go on writing rotations against the swing back to rest.
    _turn.Kill();
    // The end of the wave turns whole visuals back.
    if (_mount.turnsWholeVisual)
        return;
    for (const Part &part : _parts)
        if (_mount.homingTime > 0)
            tween::LocalRotate(*part.node, EulerAngles(part.rest), _mount.homingTime);
        else
            part.node->SetLocalRotation(part.rest);
}

void TurretBehavior::StartTracking(ItemController &item)
{
    StopTracking();
    if (_inBattle)
        _tracking = Run(TrackTargetCR(item));
}

Routine TurretBehavior::TrackTargetCR(Ref<ItemController> item)
{
    while (item)
    {
        // May leave no target at all, hence the check that follows.
        KeepTargetInReach(*item);
        if (_currentTarget && (_mount.turnsAtPointBlank || !IsAtPointBlank(*item, *_currentTarget)))
            Follow(*item);
        co_await NextFrame();
    }
}

void TurretBehavior::KeepTargetInReach(const ItemController &item)
{
    const float reach = item.Stats().Range + _mount.extraReach;
    if (IsAlive(_currentTarget) && Length(WayTo(item, *_currentTarget)) <= reach)
        return;
    _currentTarget = TargetingUtility::GetRandomAmongTopEnemiesVisible(
        item.GetNode().Position(), reach, item.Config().howManyEnemiesRandomTarget);
}

// Every frame begins a fresh turn, so only the first frame of each is ever seen and it needs no tween.
void TurretBehavior::Follow(const ItemController &item)
{
    // At 60 frames a second this is 0.083 of the turn time, eased to about 0.16, so a part covers
    // 16% of the angle that is left. A frame of 0.2 seconds or longer lands on the aim at once.
    const float share = Eased(Ease::OutQuad, Clamp01(Clock::FrameTime() / trackingTurnTime));
    // While no time passes, a turn begun by TurnToward is left alone.
    if (share == 0)
        return;
    _turn.Kill();
    const Quat aim = Euler(AnglesToward(item, *_currentTarget));
    for (const Part &part : _parts)
        part.node->SetRotation(Slerp(part.node->Rotation(), aim, share));
}

void TurretBehavior::TurnToward(const ItemController &item, const EnemyController &enemy, float seconds)
{
    _turn.Kill();
    const Sequence turn;
    for (const Part &part : _parts)
        turn.Join(tween::Rotate(*part.node, AnglesToward(item, enemy), seconds));
    _turn = turn;
}

bool TurretBehavior::IsAtPointBlank(const ItemController &item, const EnemyController &enemy)
{
    return Length(Flat(WayTo(item, enemy))) <= pointBlank;
}

Vec3 TurretBehavior::GetFireDirXZ(const ItemController &item)
{
    const Ref<Node> &bodies = item.RotateAbleBodies;
    // The first child speaks for all the bodies, since Follow and TurnToward give every part the
    // same aim.
    const Node &barrel = bodies && bodies->ChildCount() > 0 ? bodies->Child(0) : *item.ItemVisual;
    return FromHeading(EulerAngles(barrel.Rotation()).y);
}
} // namespace gw
