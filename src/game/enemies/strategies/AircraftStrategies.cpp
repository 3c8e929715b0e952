/*
 * Flies each kind of aircraft from the Execute of its strategy, one step a frame. One strategy
 * object serves a whole kind, so phases, targets and timers are kept on the EnemyController, and
 * Enter puts the phase back to its start. Drones fire bullets, from points round the ship or from
 * where they hover. The diving kinds fly along their nose and share one cycle, in which only the
 * strike and its distance differ.
 */
#include "game/enemies/strategies/AircraftStrategies.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "game/config/RecordReader.h"
#include "game/enemies/EnemyController.h"

namespace gw
{
namespace
{
using Phase = EnemyController::FighterJetPhase;

void TurnToPoint(EnemyController &enemy, Vec3 point, float turnSpeedFactor)
{
    if (const auto heading = enemy.HeadingTo(point))
        enemy.TurnToward(*heading, enemy.TurnSpeed() * turnSpeedFactor);
}
} // namespace

void DroneStrategySO::Enter(EnemyController &enemy)
{
    enemy.droneIsPaused = false;
    enemy.droneHasMoveTarget = false;
    _lastAngleDeg.reset();
}

void DroneStrategySO::Execute(EnemyController &enemy)
{
    if (!enemy.playerShip)
        return;
    Node &node = enemy.GetNode();
    const Vec3 ship = enemy.playerShip->Position();
    if (enemy.droneIsPaused)
    {
        TurnToPoint(enemy, ship, turnSpeedMultiplierWhileAiming);
        enemy.droneIsPaused = Clock::Now() < enemy.dronePauseEndTime;
        return;
    }

    // The point is picked once and stays put, even if the ship sails away from it.
    if (!std::exchange(enemy.droneHasMoveTarget, true))
        enemy.droneMoveTarget = PickOrbitPoint(ship, node.Position().y);
    if (Distance(node.Position(), enemy.droneMoveTarget) > stopDistance)
    {
        node.SetPosition(
            MoveTowards(node.Position(), enemy.droneMoveTarget, enemy.MoveSpeed() * Clock::FrameTime()));
        TurnToPoint(enemy, enemy.droneMoveTarget, turnSpeedMultiplierWhileMoving);
        return;
    }
    TurnToPoint(enemy, ship, turnSpeedMultiplierWhileAiming);
    if (enemy.CanFire())
        FireFromOrbit(enemy, ship);
}

void DroneStrategySO::FireFromOrbit(EnemyController &enemy, Vec3 ship)
{
    ShowEffect(attackVFXPrefab, enemy);
    FireWhenReady(enemy);
    enemy.droneIsPaused = true;
    enemy.dronePauseEndTime = Clock::Now() + firePauseDuration;
    // This makes the drone pick a new point after the pause, but droneMoveTarget still holds the
    // old one, from which the angle below is taken.
    enemy.droneHasMoveTarget = false;
    _lastAngleDeg = Degrees(std::atan2(enemy.droneMoveTarget.z - ship.z, enemy.droneMoveTarget.x - ship.x));
}

Vec3 DroneStrategySO::PickOrbitPoint(Vec3 center, float height) const
{
    constexpr int mostRedraws = 16;
    float angle = Random::Between(0, 360);
    // If the last shot came from 10 degrees and the separation is 30, a draw of 30 is too near and
    // one of 50 will do. The cap ends the search where hardly any angle qualifies, such as with a
    // separation of 180; the last draw then stands.
    for (int i = 0; i < mostRedraws && _lastAngleDeg &&
                    std::abs(AngleDelta(angle, *_lastAngleDeg)) < minAngleSeparationDeg;
         ++i)
        angle = Random::Between(0, 360);
    return {center.x + std::cos(Radians(angle)) * orbitRadius, height,
            center.z + std::sin(Radians(angle)) * orbitRadius};
}

void DroneStrategySO::Read(RecordReader &reader)
{
    reader.Field("orbitRadius", orbitRadius, limits::distance);
    reader.Field("minAngleSeparationDeg", minAngleSeparationDeg, ValueRange{0, 180});
    reader.Field("stopDistance", stopDistance, limits::distance);
    reader.Field("firePauseDuration", firePauseDuration, limits::waitSeconds);
    // A drone that cannot turn never faces its next point.
    reader.Field("turnSpeedMultiplierWhileMoving", turnSpeedMultiplierWhileMoving, ValueRange{0.01, 100});
    reader.Field("turnSpeedMultiplierWhileAiming", turnSpeedMultiplierWhileAiming, ValueRange{0.01, 100});
    reader.Field("attackVFXPrefab", attackVFXPrefab);
}

void RicochetDroneStrategySO::Enter(EnemyController &enemy)
{
    enemy.ricochetInBurst = false;
}

void RicochetDroneStrategySO::Execute(EnemyController &enemy)
{
    if (enemy.playerShip)
        enemy.TurnToward(LookAlong(enemy.playerShip->Position() - enemy.GetNode().Position()),
                         enemy.TurnSpeed());
    if (enemy.ricochetInBurst || !enemy.CanFire())
        return;
    // The cooldown runs from the start of the burst and may be over before its last shot; the flag
    // holds the next burst back until then.
    enemy.ricochetInBurst = true;
    enemy.StartCooldown();
    enemy.Run(Burst(enemy));
}

Routine RicochetDroneStrategySO::Burst(Ref<EnemyController> enemy) const
{
    ShowEffect(attackVFXPrefab, *enemy);
    enemy->PlayPreFirePulse(pulseSeconds, lightPulse);
    // Aimed once, so that all shots of the burst go for the same point.
    const Vec3 aim = enemy->GetPlayerAimPoint();
    for (int shot = 0; shot < shotsPerBurst; ++shot)
    {
        FireVolley(*enemy, aim);
        // The wait also follows the last shot: 3 shots at 0.2 seconds apart leave at about 0, 0.2
        // and 0.4, and the flag drops at about 0.6.
        co_await WaitSeconds(burstInterval);
    }
    enemy->ricochetInBurst = false;
}

void RicochetDroneStrategySO::Read(RecordReader &reader)
{
    reader.Field("attackVFXPrefab", attackVFXPrefab);
    // Each shot of a burst is a bullet of every gun, and a burst may come in a single frame.
    reader.Field("shotsPerBurst", shotsPerBurst, ValueRange{1, 20});
    reader.Field("burstInterval", burstInterval, limits::waitSeconds);
}

void DivingStrategy::Enter(EnemyController &enemy)
{
    enemy.jetPhase = Phase::Diving;
    enemy.jetHasDamaged = false;
    // The dive keeps to this one point and does not follow the ship.
    enemy.jetDiveTarget = enemy.playerShip->Position();
    enemy.jetDiveDirection = Normalized(enemy.jetDiveTarget - enemy.GetNode().Position());
    enemy.jetReturnRotation = LookAlong(-enemy.jetDiveDirection);
}

void DivingStrategy::Execute(EnemyController &enemy)
{
    if (enemy.jetPhase == Phase::Diving)
        Dive(enemy);
    else
        TurnRound(enemy);
}

void DivingStrategy::TurnRound(EnemyController &enemy)
{
    constexpr float turnedRoundDegrees = 2;
    enemy.TurnToward(enemy.jetReturnRotation, enemy.TurnSpeed());
    enemy.FlyForward();
    // Enter takes aim afresh at where the ship is now and starts the next dive.
    if (AngleBetween(enemy.GetNode().Rotation(), enemy.jetReturnRotation) < turnedRoundDegrees)
        Enter(enemy);
}

void DivingStrategy::Dive(EnemyController &enemy) const
{
    const Node &node = enemy.GetNode();
    enemy.TurnToward(LookAlong(enemy.jetDiveTarget - node.Position()), enemy.TurnSpeed());
    enemy.FlyForward();

    // Passing the target counts as reaching it. A jet that covers 3 units a frame can go from 1.5
    // short of it to 1.5 beyond and never be seen within a strike distance of 1; the dot product
    // with the dive direction is positive there.
    const Vec3 beyond = node.Position() - enemy.jetDiveTarget;
    if (enemy.jetHasDamaged ||
        (glm::dot(beyond, enemy.jetDiveDirection) <= 0 && Length(beyond) > StrikeDistance()))
        return;
    ShowEffect(bombVFXPrefab, enemy);
    Strike(enemy);
    enemy.jetHasDamaged = true;
    enemy.jetPhase = Phase::Turning;
}

// Replaces the empty Strike that a bomber keeps.
void FighterJetStrategySO::Strike(EnemyController &enemy) const
{
    enemy.DealContactDamage(enemy.Stats().damage);
}

void FighterJetStrategySO::Read(RecordReader &reader)
{
    reader.Field("damageDistance", damageDistance, limits::distance);
    reader.Field("bombVFXPrefab", bombVFXPrefab);
}

void BomberPlaneStrategySO::Read(RecordReader &reader)
{
    // Dive gets this through StrikeDistance.
    reader.Field("bombDropDistance", bombDropDistance, limits::distance);
    reader.Field("bombVFXPrefab", bombVFXPrefab);
}
} // namespace gw
