/*
 * Runs a helicopter's attack as one routine: a random wait, a flight of 15 seconds along the
 * spline, a landing and the restart of the card. During the cruise a looped tween calls
 * TurnAndShoot, which turns the airframe toward the target and fires when the turn ends. Size and
 * shooting tweens are bound to the visual, while _turn moves the visual's first child and so has
 * to be ended separately.
 */
#include "game/weapons/HelicopterBehavior.h"

#include "engine/core/Random.h"
#include "engine/motion/SplineFollower.h"
#include "engine/scene/Node.h"
#include "game/config/ItemConfig.h"
#include "game/enemies/EnemyController.h"
#include "game/run/WorldManager.h"
#include "game/weapons/DamageRoll.h"
#include "game/weapons/ItemController.h"
#include "game/weapons/ItemProjectile.h"
#include "game/weapons/TargetingUtility.h"

namespace gw
{
namespace
{
constexpr float longestStartDelay = 1;
constexpr float flightDuration = 15;
// Taking off and landing each take this long.
constexpr float climbTime = flightDuration * 0.1f;
constexpr float landingStart = flightDuration - climbTime;
constexpr float cruiseScale = 1.6f;
constexpr float shotInterval = 0.1f;
constexpr float turnRate = 270;
constexpr float parkingTime = 0.3f;
const Vec3 parkedAngles{0, 0, -45};

// The whole airframe turns, while the visual above it follows the path.
Node &Turret(const ItemController &item)
{
    return item.ItemVisual->Child(0);
}
} // namespace

void HelicopterBehavior::OnEnterBattle(ItemController &item)
{
    FlyerBehavior::OnEnterBattle(item);
    Animate(item, "HelicopterAnimation");
    PrepareFollower(item, flightDuration).upAxis = -axis::forward;
    Turret(item).SetLocalRotation(Euler(parkedAngles));
}

void HelicopterBehavior::Execute(ItemController &item)
{
    _flight.Stop();
    _flight = Run(ExecuteWithDelayCR(item));
}

void HelicopterBehavior::OnExitBattle(ItemController &item)
{
    // The routine stops first, so that it cannot go on to a take-off or a landing after the
    // battle. _turn is killed before the parked pose is set, or it would turn the airframe away
    // again.
    _flight.Stop();
    FlyerBehavior::OnExitBattle(item);
    _turn.Kill();
    Turret(item).SetLocalRotation(Euler(parkedAngles));
}

// The tweens of a flight belong to the visual, so returning to the deck ends them.
Routine HelicopterBehavior::ExecuteWithDelayCR(Ref<ItemController> item)
{
    co_await WaitSeconds(Random::Between(0, longestStartDelay));
    // With no enemy left the flight is skipped, but the card is still restarted below: the
    // controller leaves that to this behaviour, and the card would otherwise stay full.
    if (!WorldManager::Instance()->AllEnemiesAlive().empty())
    {
        Sound{"HeliFly", 0.075f}.Play();
        ReturnToDeck(*item);
        FlyPath(*item, _launchIndex++);
        StartShooting(*item);

        Node &visual = *item->ItemVisual;
        // The parts take 1.5 + (13.5 - 1.5) + 1.5 = 15 seconds, the duration given to the
        // follower.
        co_await Sequence()
            .Append(tween::Scale(visual, cruiseScale, climbTime).Eased(Ease::InQuad))
            .AppendInterval(landingStart - climbTime)
            .Append(tween::Scale(visual, 1.0f, climbTime));

        ReturnToDeck(*item);
        _turn.Kill();
        _turn = tween::LocalRotate(Turret(*item), parkedAngles, parkingTime);
    }
    RestartCard(*item);
}

void HelicopterBehavior::StartShooting(ItemController &item)
{
    _target = nullptr;
    // Shooting begins after the climb, at 1.5 seconds, and is killed at 13.5, when the landing
    // starts.
    const Tween shooting =
        Sequence()
            .AppendCall([this, &item, keptAlive = shared_from_this()] { TurnAndShoot(item); })
            .AppendInterval(shotInterval)
            .Looped(forever)
            .Delayed(climbTime)
            .OwnedBy(*item.ItemVisual);
    tween::After(*item.ItemVisual, landingStart, [shooting] { shooting.Kill(); }).InRealTime();
}

void HelicopterBehavior::TurnAndShoot(ItemController &item)
{
    // The loop comes round every 0.1 seconds, but a turn under way must finish and fire first.
    if (_turn.IsAlive())
        return;
    if (!_target)
        _target = TargetingUtility::GetClosestEnemyVisible(item.ItemVisual->Position(), item.Stats().Range);
    if (!_target)
        return;

    Node &turret = Turret(item);
    const Vec3 direction = Flat(_target->GetNode().Position() - turret.Position());
    const float angle = -Heading(direction);
    // A turn of 90 degrees takes 90 / 270, a third of a second.
    const float seconds = std::abs(AngleDelta(EulerAngles(turret.LocalRotation()).z, angle)) / turnRate;
    // The shot keeps the direction measured when the turn began, even if the target has moved
    // since.
    _turn =
        tween::LocalRotate(turret, {0, 0, angle}, seconds)
            .Eased(Ease::OutSine)
            .OnComplete([this, &item, direction, keptAlive = shared_from_this()] { Shoot(item, direction); });
}

void HelicopterBehavior::Shoot(ItemController &item, Vec3 direction) const
{
    if (!item.IsFighting())
        return;
    const DamageRoll roll = DamageRoll::Of(item.Stats());
    CreateProjectile(item, MainMuzzle(item))
        .Initialize(_target, item.Config().projectileSprite, roll.damage, direction, {}, 0, roll.isCritical);
}
} // namespace gw
