#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <optional>

namespace gw
{
// An enemy's bullet. It flies straight, through everything but the ship.
class EnemyProjectile final : public Component
{
public:
    // The sprite and the effect may be unset. `fallbackDir` is its course when it starts on its target.
    void Initialize(Vec3 targetPoint, int damage, float speed, Sprite bulletSprite,
                    std::optional<Vec3> fallbackDir, Template hitParticle);

private:
    void OnUpdate() override;
    void OnContact(Collider &other) override;

    float _speed = 0;
    int _damage = 0;
    Vec3 _dirXZ{0};
    Template _hitParticle;
};
} // namespace gw
