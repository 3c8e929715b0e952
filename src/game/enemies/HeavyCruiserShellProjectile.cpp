/*
 * Carries a shell in a straight line to the point given at launch, then bursts it. OnUpdate moves
 * it once Initialize has run and calls Explode on arrival, which shows the effect, deals the
 * damage and destroys the node.
 */
#include "game/enemies/HeavyCruiserShellProjectile.h"

#include "engine/core/Clock.h"
#include "engine/scene/Node.h"
#include "game/ship/PlayerShipController.h"

namespace gw
{
void HeavyCruiserShellProjectile::Initialize(Ref<Node> playerTransform, Vec3 targetPoint, float speed,
                                             float explosionRadius, Template explosionVFX, int damage,
                                             Quat rotation)
{
    _playerTransform = playerTransform;
    _targetPoint = targetPoint;
    _speed = speed;
    _explosionRadius = explosionRadius;
    _explosionVFX = std::move(explosionVFX);
    _damage = damage;
    _initialized = true;
    // It leaves the way the cruiser points.
    GetNode().SetRotation(rotation);
}

void HeavyCruiserShellProjectile::OnUpdate()
{
    constexpr float burstDistance = 0.5f;
    if (!_initialized)
        return;
    Node &node = GetNode();
    node.SetPosition(MoveTowards(node.Position(), _targetPoint, _speed * Clock::FrameTime()));
    // MoveTowards stops at the target instead of passing it, so even a step longer than the way
    // left ends within this distance.
    if (Distance(node.Position(), _targetPoint) < burstDistance)
        Explode();
}

void HeavyCruiserShellProjectile::Explode()
{
    constexpr float effectLead = 0.7f;
    constexpr float effectSeconds = 5;
    const Vec3 position = GetNode().Position();
    if (_explosionVFX)
        _explosionVFX
            .Instantiate(position + Normalized(_targetPoint - position) * effectLead, Euler(90, 0, 0))
            .DestroyAfter(effectSeconds);
    // The radius is measured from the shell to the ship node's position, and a ship exactly on the
    // limit is hit.
    if (_playerTransform && Distance(position, _playerTransform->Position()) <= _explosionRadius)
        _playerTransform->Get<PlayerShipController>()->TakeDamage(_damage);
    GetNode().Destroy();
}
} // namespace gw
