/*
 * Sends a drone from the deck to strike an enemy, one attack at a time. Execute picks the target
 * and starts AttackCR, which lifts and turns the drone, dashes it at the target, deals the damage
 * and fades it in again on the deck. `_startPos`, recorded on entering battle, gives the flight
 * its height and the dash its speed. The attack spans many frames, so the target and the battle
 * are checked again along the way.
 */
#include "game/weapons/DroneBehavior.h"

#include "engine/core/Clock.h"
#include "engine/motion/Tween.h"
#include "engine/render/SpriteView.h"
#include "engine/scene/Node.h"
#include "game/config/ItemConfig.h"
#include "game/enemies/EnemyController.h"
#include "game/weapons/DamageRoll.h"
#include "game/weapons/ItemController.h"
#include "game/weapons/TargetingUtility.h"

namespace gw
{
namespace
{
constexpr int targetPool = 5;
constexpr float liftScaleFactor = 1.6f;
constexpr float liftDuration = 0.25f;
constexpr float rotateDuration = 0.15f;
// Its nose is the top of its picture.
constexpr float headingOffset = -90;
constexpr float dashDuration = 0.5f;
constexpr float longestDash = dashDuration * 1.5f;
constexpr float dashTurnRate = 720;
constexpr float diveScaleFactor = 0.8f;
constexpr float hitRadius = 0.6f;
constexpr float blastRadius = hitRadius * 1.5f;
constexpr float impactPause = 0.05f;
constexpr float fadeInDuration = 0.25f;

Vec3 AnglesToward(const Node &visual, Vec3 point)
{
    // A point straight along +z has a yaw of 90, so the angle is 0 and the picture stays upright.
    return {0, 0, DroneBehavior::YawTo(visual.Position(), point) + headingOffset};
}

Tween Lift(Node &visual, Vec3 aim)
{
    return Sequence()
        .Append(tween::Scale(visual, liftScaleFactor, liftDuration))
        .Append(tween::LocalRotate(visual, AnglesToward(visual, aim), rotateDuration).Eased(Ease::OutSine))
        .InRealTime();
}

float DashSpeed(float distance)
{
    // At practically no distance the speed would come out near 0, so a small fixed one is used.
    constexpr float onTheSpot = 0.01f, creep = 2;
    return distance > onTheSpot ? distance / dashDuration : creep;
}
} // namespace

void DroneBehavior::OnEnterBattle(ItemController &item)
{
    FlyerBehavior::OnEnterBattle(item);
    Animate(item, "DroneAnimation");
    _startPos = item.ItemVisual->Position();
    CacheRenderers(item);
    SetAlpha(1);
}

void DroneBehavior::Execute(ItemController &item)
{
    if (_attack.IsRunning())
        return;
    // Done before the search, which measures the range from the visual's position.
    ReturnToDeck(item);
    const auto target = TargetingUtility::GetRandomAmongTopEnemiesVisible(item.ItemVisual->Position(),
                                                                          item.Stats().Range, targetPool);
    if (!target)
        return;
    // Reached only with a target in hand, so a fruitless search does not commit the attack.
    item.MarkAttackCommitted();
    _attack = Run(AttackCR(item, target));
}

void DroneBehavior::OnExitBattle(ItemController &item)
{
    // Stopped first, so the routine cannot move the drone any more. It may be cut off in mid-fade,
    // which is why alpha is put back to 1 below.
    _attack.Stop();
    FlyerBehavior::OnExitBattle(item);
    SetAlpha(1);
}

Routine DroneBehavior::AttackCR(Ref<ItemController> item, Ref<EnemyController> target)
{
    const Ref<Node> visual = item->ItemVisual;
    const Vec3 aim = AimAt(*target);
    LeaveDeck(*item);
    co_await Lift(*visual, aim);

    const Tween dive = tween::Scale(*visual, diveScaleFactor, dashDuration).Eased(Ease::InQuad).InRealTime();
    co_await Dash(visual, target, aim);
    // The dash can end before the half-second dive does, and the leftover tween would go on
    // scaling the drone.
    dive.Kill();
    co_await WaitSeconds(impactPause);
    Impact(*item, target);

    ReturnToDeck(*item);
    const auto show = [this](float alpha) { SetAlpha(alpha); };
    co_await tween::FromTo(*visual, show, 0.0f, 1.0f, fadeInDuration).InRealTime();
}

Routine DroneBehavior::Dash(Ref<Node> visual, Ref<EnemyController> target, Vec3 firstAim) const
{
    // Speed is fixed from the first aim: 6 units make 12 a second. The limit of 0.75 seconds
    // leaves up to 9 units for chasing a target that moves away.
    const float speed = DashSpeed(Distance(_startPos, firstAim));
    for (float dashed = 0; dashed < longestDash;)
    {
        // If the target dies on the way, the drone flies on to where it was first aimed.
        const Vec3 goal = IsAlive(target) ? AimAt(*target) : firstAim;
        if (Distance(visual->Position(), goal) < hitRadius)
            co_return;
        // A frame without game time neither moves the drone nor uses up the dash, but still yields
        // below.
        if (const float seconds = Clock::FrameTime(); seconds > 0)
        {
            const Quat course = Euler(AnglesToward(*visual, goal));
            visual->SetPosition(MoveTowards(visual->Position(), goal, speed * seconds));
            visual->SetLocalRotation(RotateTowards(visual->LocalRotation(), course, dashTurnRate * seconds));
            dashed += seconds;
        }
        co_await NextFrame();
    }
}

void DroneBehavior::Impact(ItemController &item, Ref<EnemyController> target)
{
    // The battle may have ended during the dash or the pause.
    if (!item.IsFighting())
        return;
    const ItemConfig &config = item.Config();
    const Vec3 position = item.ItemVisual->Position();
    // If the target is dead or more than 0.9 units away, another enemy within that radius takes
    // the hit. There may be none; the effect plays all the same.
    if (!IsAlive(target) || Distance(position, target->GetNode().Position()) > blastRadius)
        target = TargetingUtility::GetRandomAmongTopEnemiesVisible(position, blastRadius,
                                                                   config.howManyEnemiesRandomTarget);
    if (target)
        DamageRoll::Of(item.Stats()).DealTo(*target);
    if (config.attackVFXPrefab)
    {
        Sound{"Drone", 0.1f}.Play();
        config.attackVFXPrefab.Instantiate(position);
    }
}

Vec3 DroneBehavior::AimAt(const EnemyController &enemy) const
{
    const Vec3 position = enemy.GetNode().Position();
    // Keeps the height of the start, so the drone flies level whatever the enemy's own height.
    return {position.x, _startPos.y, position.z};
}

float DroneBehavior::YawTo(Vec3 from, Vec3 to)
{
    const Vec3 way = Flat(to - from);
    // Points that nearly coincide give no usable direction, so the yaw is 0.
    return SqrLength(way) < negligibleSqrLength ? 0 : Degrees(std::atan2(way.z, way.x));
}

void DroneBehavior::CacheRenderers(ItemController &item)
{
    const std::vector<SpriteView *> views = item.ItemVisual->GetAllInChildren<SpriteView>(Search::All);
    _renderers.assign(views.begin(), views.end());
}

void DroneBehavior::SetAlpha(float alpha) const
{
    // The views were gathered on entering battle, and one may have been destroyed since.
    for (const Ref<SpriteView> &view : _renderers)
        if (view)
            view->SetAlpha(alpha);
}
} // namespace gw
