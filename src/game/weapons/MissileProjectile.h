#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace gw
{
// The ship's own missile. It swings out to where the closest visible enemy stood at launch, growing and
// shrinking to suggest height, and hurts everything round that point.
class MissileProjectile final : public Component
{
public:
    // Launches it from where it stands.
    void Setup();

    Template aoeParticleEffect;

private:
    void OnUpdate() override;
    Vec3 PositionAt(float share) const;
    Quat RotationAt(float share) const;
    void Explode();

    int _damage = 0;
    float _aoeRadius = 0;
    Vec3 _startPoint{0};
    Vec3 _endPoint{0};
    Vec3 _controlPoint1{0};
    Vec3 _controlPoint2{0};
    Vec3 _initialScale{1};
    float _flightTime = 0;
    float _totalDuration = 0;
    bool _useArc = false;
    // It flies up the screen.
    bool _isOnTop = false;
    bool _initialized = false;
};
} // namespace gw
