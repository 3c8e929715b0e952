#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <optional>

namespace gw
{
class Body;
class EnemyController;

// A bullet, shell or missile from one of the ship's weapons. It homes on the target it is given; without one
// it flies straight, and without a direction either it circles where it was dropped until it sees an enemy.
// It hurts the first enemy it touches, or every enemy round that spot.
class ItemProjectile final : public Component
{
public:
    // Arms it; call once, after any tuning of the fields below.
    void Initialize(Ref<EnemyController> target, Sprite sprite, float hitDamage,
                    std::optional<Vec3> fallbackDir, Template aoeParticle, float areaRadius, bool crit);

    float speed = 20;
    float aoeRadius = 0;
    float damage = 10;
    float knockbackStrength = 3;
    float turnRateDeg = 540;
    bool isCrit = false;
    // It gathers speed only when both are set.
    float maxSpeed = 0;
    float acceleration = 0;
    // It circles and seeks only when both are set.
    float idleSeekDelay = 0;
    float seekRange = 0;
    float idleOrbitRadius = 1.2f;
    float idleOrbitDegPerSec = 180;
    // Shows where it struck, when its weapon gives it no effect of its own.
    Template hitEffect;

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnContact(Collider &other) override;

    Vec3 FlatWayToTarget() const;
    Vec3 LaunchDirection() const;
    void FlyAlong(Vec3 direction, float flightSpeed);
    void Face(Vec3 direction);
    void Circle(float seconds);
    void Seek();
    void Home(float seconds);
    void Strike(EnemyController &enemy) const;
    void Burst() const;

    Ref<Body> _rb;
    Ref<EnemyController> _targetEC;
    Template _aoeParticle;
    Vec3 _fallbackDirXZ{0};
    float _curSpeed = 0;
    bool _waitingForTarget = false;
    float _idleTimer = 0;
    float _reacquireTimer = 0;
    Vec3 _idleOrbitCenter{0};
    // In radians.
    float _idleOrbitAngle = 0;
};
} // namespace gw
