/*
 * Moves a weapon's shot and settles what it hits. Initialize chooses between flying off at once
 * and staying on the spot; from then on OnUpdate either circles and seeks or steers toward a
 * living target, and the body's velocity carries the shot between those corrections. All steering
 * is done in the horizontal plane. The first contact with the enemy layer ends the flight, through
 * Burst when there is an area radius and through Strike otherwise.
 */
#include "game/weapons/ItemProjectile.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteView.h"
#include "engine/scene/Node.h"
#include "game/config/EnemyConfig.h"
#include "game/enemies/EnemyController.h"
#include "game/run/PhysicsLayers.h"
#include "game/weapons/DamageRoll.h"
#include "game/weapons/TargetingUtility.h"

namespace gw
{
namespace
{
constexpr float lifetime = 6;
constexpr float reacquireInterval = 0.1f;

bool IsZero(Vec3 way)
{
    return SqrLength(way) <= negligibleSqrLength;
}

bool CanBePushed(const EnemyController &enemy)
{
    return !enemy.config->isFlying;
}
} // namespace

void ItemProjectile::OnWake()
{
    _rb = GetNode().Get<Body>();
}

void ItemProjectile::Initialize(Ref<EnemyController> target, Sprite sprite, float hitDamage,
                                std::optional<Vec3> fallbackDir, Template aoeParticle, float areaRadius,
                                bool crit)
{
    Node &node = GetNode();
    node.DestroyAfter(lifetime);
    _targetEC = target;
    damage = hitDamage;
    _aoeParticle = std::move(aoeParticle);
    aoeRadius = areaRadius;
    isCrit = crit;
    _curSpeed = speed;
    // A direction that is missing or points straight up or down leaves the stored one at zero,
    // which LaunchDirection passes on as no direction.
    if (fallbackDir && !IsZero(Flat(*fallbackDir)))
        _fallbackDirXZ = Normalized(Flat(*fallbackDir));
    if (SpriteView *view = node.GetInChildren<SpriteView>(); view && sprite)
        view->SetSprite(sprite);

    if (const Vec3 direction = LaunchDirection(); !IsZero(direction))
        return FlyAlong(Normalized(direction), speed);

    // With nowhere to fly it stays put, and circles only if both a delay and a range are set. The
    // random angle keeps shots dropped on one spot from circling in step.
    _rb->SetVelocity(Vec3(0));
    _idleOrbitCenter = node.Position();
    _idleOrbitAngle = Random::Between(0, 2 * pi);
    Face(FromHeading(EulerAngles(node.Rotation()).y));
    _waitingForTarget = idleSeekDelay > 0 && seekRange > 0;
}

Vec3 ItemProjectile::FlatWayToTarget() const
{
    return Flat(_targetEC->GetNode().Position() - GetNode().Position());
}

// A target comes first. The given direction, then the node's own forward, stand in when the target
// is on this very spot; without a target a zero result is passed on and makes Initialize hold the
// shot.
Vec3 ItemProjectile::LaunchDirection() const
{
    if (!_targetEC)
        return _fallbackDirXZ;
    if (const Vec3 way = FlatWayToTarget(); !IsZero(way))
        return way;
    return IsZero(_fallbackDirXZ) ? Flat(GetNode().Forward()) : _fallbackDirXZ;
}

void ItemProjectile::FlyAlong(Vec3 direction, float flightSpeed)
{
    Face(direction);
    _rb->SetVelocity(direction * flightSpeed);
}

void ItemProjectile::Face(Vec3 direction)
{
    GetNode().SetRotation(Euler(90, Heading(direction), 0));
}

void ItemProjectile::OnUpdate()
{
    const float seconds = Clock::FrameTime();
    const bool accelerates = acceleration > 0 && maxSpeed > 0;
    _curSpeed = accelerates ? MoveTowards(_curSpeed, maxSpeed, acceleration * seconds) : speed;

    // With no living target neither branch runs, and the shot keeps the velocity it was last
    // given.
    if (_waitingForTarget)
        Circle(seconds);
    else if (_targetEC && !_targetEC->IsDead())
        Home(seconds);
}

void ItemProjectile::Circle(float seconds)
{
    const float radiansPerSecond = Radians(idleOrbitDegPerSec);
    _idleOrbitAngle += radiansPerSecond * seconds;
    const Vec3 outward{std::cos(_idleOrbitAngle), 0, std::sin(_idleOrbitAngle)};
    GetNode().SetPosition(_idleOrbitCenter + outward * idleOrbitRadius);
    // A quarter turn from outward gives the tangent: at angle 0 outward is (1, 0, 0) and the
    // course (0, 0, 1). The position is set afresh from the centre each time, so this velocity
    // does not widen the circle.
    FlyAlong({-outward.z, 0, outward.x}, _curSpeed > 0 ? _curSpeed : radiansPerSecond * idleOrbitRadius);

    _idleTimer += seconds;
    _reacquireTimer -= seconds;
    // The retry timer runs below zero during the delay, so the first search comes as soon as the
    // delay is over.
    if (_reacquireTimer <= 0 && _idleTimer >= idleSeekDelay)
        Seek();
}

void ItemProjectile::Seek()
{
    _reacquireTimer = reacquireInterval;
    const auto enemy = TargetingUtility::GetClosestEnemyVisible(GetNode().Position(), seekRange);
    if (!enemy || enemy->IsDead())
        return;
    _targetEC = enemy;
    _waitingForTarget = false;
    // Turns to the enemy at once; the turn limit applies only in Home.
    if (const Vec3 way = FlatWayToTarget(); !IsZero(way))
        FlyAlong(Normalized(way), _curSpeed);
}

void ItemProjectile::Home(float seconds)
{
    const Vec3 way = FlatWayToTarget();
    if (IsZero(way))
        return;
    const Vec3 course = Flat(_rb->Velocity());
    const float heading = Heading(IsZero(course) ? GetNode().Forward() : course);
    // At 540 degrees a second a frame of 0.02 seconds allows 10.8 degrees, so a still target 90
    // degrees off is faced after nine frames.
    const float maxTurn = turnRateDeg * seconds;
    const float turn = std::clamp(AngleDelta(heading, Heading(way)), -maxTurn, maxTurn);
    FlyAlong(FromHeading(heading + turn), _curSpeed);
}

void ItemProjectile::OnContact(Collider &other)
{
    if (other.GetNode().Layer() != layers::enemy)
        return;
    // The strike below still reads this node's position and velocity, so it counts on Destroy not
    // removing them at once.
    GetNode().Destroy();
    if (aoeRadius > 0)
        Burst();
    else if (EnemyController *enemy = other.GetNode().Get<EnemyController>())
        Strike(*enemy);
    else
        return;
    if (const Template &effect = _aoeParticle ? _aoeParticle : hitEffect)
        effect.Instantiate(GetNode().Position());
}

void ItemProjectile::Strike(EnemyController &enemy) const
{
    DamageRoll{damage, isCrit}.DealTo(enemy);
    if (!CanBePushed(enemy))
        return;
    const Vec3 course = Flat(_rb->Velocity());
    enemy.ApplyKnockbackDir(IsZero(course) ? axis::forward : Normalized(course), knockbackStrength);
}

void ItemProjectile::Burst() const
{
    const Vec3 center = GetNode().Position();
    for (const Ref<EnemyController> &enemy : TargetingUtility::GetEnemiesWithinRadius(center, aoeRadius))
    {
        DamageRoll{damage, isCrit}.DealTo(*enemy);
        if (!CanBePushed(*enemy))
            continue;
        // The push fades with distance: with a radius of 4 and a strength of 3, an enemy 1 away
        // gets 2.25. The clamp keeps a centre beyond the radius from turning the push into a pull.
        const float closeness = Clamp01(1 - Distance(center, enemy->GetNode().Position()) / aoeRadius);
        enemy->ApplyKnockback(center, knockbackStrength * closeness);
    }
}
} // namespace gw
