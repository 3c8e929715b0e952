#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace gw
{
// A cruiser's shell. It flies to a fixed point and bursts there, hurting the ship if its middle is near
// enough.
class HeavyCruiserShellProjectile final : public Component
{
public:
    // The ship and the effect may be unset.
    void Initialize(Ref<Node> playerTransform, Vec3 targetPoint, float speed, float explosionRadius,
                    Template explosionVFX, int damage, Quat rotation);
    void Explode();

private:
    void OnUpdate() override;

    Ref<Node> _playerTransform;
    Vec3 _targetPoint{0};
    float _speed = 0;
    float _explosionRadius = 0;
    Template _explosionVFX;
    int _damage = 0;
    bool _initialized = false;
};
} // namespace gw
