/*
 * Flies a missile along a path fixed at launch and damages the enemies round its end. Setup picks
 * the end point, the flight time and, for longer shots, two control points; OnUpdate then derives
 * position, rotation and scale from the share of the time that has passed. The enemy is not
 * followed, so one that moves away can escape the blast. OnUpdate does nothing until Setup has
 * run.
 */
#include "game/weapons/MissileProjectile.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "game/enemies/EnemyController.h"
#include "game/progress/GameSaveData.h"
#include "game/run/GameManager.h"
#include "game/run/PhysicsLayers.h"
#include "game/ship/PlayerShipController.h"
#include "game/weapons/TargetingUtility.h"

#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_geometric.hpp>

namespace gw
{
namespace
{
constexpr float aimRange = 100;
// How far ahead it flies when there is nothing to aim at.
constexpr float blindReach = 20;
constexpr float projectileSpeed = 10;
constexpr float minDistanceForArc = 5;
// More than a Bezier curve's 3, which throws the path wide.
constexpr float innerWeight = 3.3f;
constexpr float launchScale = 0.3f;
constexpr float lowScale = 0.2f;
constexpr float highScale = 0.4f;

// How much of the turn toward its mark it has made: most of it early on.
float TurnedShare(float share)
{
    // The two straight pieces meet at 0.7: a share of 0.2 gives 0.35, and a share of 0.7 gives
    // 0.85.
    constexpr float early = 0.4f, mostOfIt = 0.7f;
    return share < early ? mostOfIt * share / early : Lerp(mostOfIt, 1.0f, (share - early) / (1 - early));
}
} // namespace

void MissileProjectile::Setup()
{
    Node &node = GetNode();
    const PlayerShipController &ship = *GameManager::Instance()->PlayerShip;
    // The search is centred on the ship, while the flight is measured from the missile's own
    // position.
    const auto enemy = TargetingUtility::GetClosestEnemyVisible(ship.GetNode().Position(), aimRange);
    _startPoint = node.Position();
    _endPoint = enemy ? enemy->GetNode().Position() : _startPoint + axis::forward * blindReach;

    const MissileAttackStats &stats = ship.currentShipType->stats.missileAttackStats;
    _damage = stats.aoeDamage;
    _aoeRadius = static_cast<float>(stats.aoeRadius);

    const float distance = Distance(_startPoint, _endPoint);
    // A distance of 20 takes 2 seconds. At distance 0 the duration is 0, and the first update
    // explodes the missile before it could divide by it.
    _totalDuration = distance / projectileSpeed;
    _useArc = distance >= minDistanceForArc;
    _isOnTop = _endPoint.z > _startPoint.z;
    _initialScale = node.LocalScale();
    node.SetLocalScale(_initialScale * launchScale);
    node.SetRotation(_useArc ? Euler(_isOnTop ? 90 : -90, 0, 0) : LookAlong(_endPoint - _startPoint));
    if (_useArc)
    {
        // The same offset moves both control points, so the path bows to one side while its ends
        // stay in place.
        const Vec3 swerve{Random::Between(-2, 2), 0, Random::Between(-1, 1)};
        _controlPoint1 = Lerp(_startPoint, _endPoint, 0.25f) + swerve;
        _controlPoint2 = Lerp(_startPoint, _endPoint, 0.75f) + swerve;
    }
    _initialized = true;
}

void MissileProjectile::OnUpdate()
{
    if (!_initialized)
        return;
    _flightTime += Clock::FrameTime();
    if (_flightTime >= _totalDuration)
        return Explode();
    Node &node = GetNode();
    if (GameManager::Instance()->HasEnded())
        return node.Destroy();

    const float share = _flightTime / _totalDuration;
    // The position must be set first, because RotationAt takes its heading from where the node now
    // stands.
    node.SetPosition(PositionAt(share));
    node.SetRotation(RotationAt(share));
    // The scale factor starts at 0.2, peaks at 0.4 halfway and returns to 0.2.
    node.SetLocalScale(_initialScale * Lerp(highScale, lowScale, std::abs(2 * share - 1)));
}

Vec3 MissileProjectile::PositionAt(float share) const
{
    const float t = share, u = 1 - share;
    // The inner weights vanish at both ends, so the path still starts and stops exactly on its
    // points. Halfway the four weights add up to 1.075.
    const Vec3 point = _useArc ? u * u * u * _startPoint + innerWeight * u * u * t * _controlPoint1 +
                                     innerWeight * u * t * t * _controlPoint2 + t * t * t * _endPoint
                               : Lerp(_startPoint, _endPoint, share);
    return {point.x, _startPoint.y, point.z};
}

Quat MissileProjectile::RotationAt(float share) const
{
    const float heading = Heading(Normalized(_endPoint - GetNode().Position()));
    const float pitch = _isOnTop ? 90 : -90;
    // Within half a turn, so that the blend goes the short way.
    const float roll = AngleDelta(0, _isOnTop ? -heading : heading - 180);
    // Blending two quaternions shortens the result, so it is normalized to remain a pure rotation.
    // glm::lerp accepts only shares from 0 to 1.
    return glm::normalize(glm::lerp(Euler(pitch, 0, 0), Euler(pitch, 0, roll), Clamp01(TurnedShare(share))));
}

void MissileProjectile::Explode()
{
    // The blast is centred on the planned end point, since the node still stands where the
    // previous frame left it.
    if (aoeParticleEffect)
        aoeParticleEffect.Instantiate(_endPoint);
    if (_aoeRadius > 0)
        for (Collider *collider : Physics::InSphere(_endPoint, _aoeRadius, MaskOf(layers::enemy)))
            if (EnemyController *enemy = collider->GetNode().GetInParents<EnemyController>())
                enemy->TakeDamage(_damage, false);
    GetNode().Destroy();
}
} // namespace gw
