/*
 * Moves an enemy bullet along a flat direction fixed at launch. Initialize picks that direction
 * and turns the node to it, and OnUpdate carries the node on by frame time. A touch of the
 * player's layer, the end of the run or the end of its lifetime destroys it.
 */
#include "game/enemies/EnemyProjectile.h"

#include "engine/core/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteView.h"
#include "game/run/GameManager.h"
#include "game/run/PhysicsLayers.h"
#include "game/ship/PlayerShipController.h"

namespace gw
{
void EnemyProjectile::Initialize(Vec3 targetPoint, int damage, float speed, Sprite bulletSprite,
                                 std::optional<Vec3> fallbackDir, Template hitParticle)
{
    constexpr float lifeSeconds = 6;
    Node &node = GetNode();
    _damage = damage;
    _speed = speed;
    _hitParticle = std::move(hitParticle);
    if (auto *view = node.GetInChildren<SpriteView>(); view && bulletSprite)
        view->SetSprite(bulletSprite);
    node.DestroyAfter(lifeSeconds);

    // The first course that still has length once flattened wins, so a target straight below the
    // muzzle falls through to the next one. Forward has to be read before SetRotation changes it.
    for (const Vec3 course :
         {targetPoint - node.Position(), fallbackDir.value_or(node.Forward()), axis::forward})
        if (SqrLength(Flat(course)) > negligibleSqrLength)
        {
            _dirXZ = Normalized(Flat(course));
            break;
        }
    node.SetRotation(Euler(90, Heading(_dirXZ), 0));
}

void EnemyProjectile::OnUpdate()
{
    if (GameManager::Instance()->HasEnded())
        GetNode().Destroy();
    else
        GetNode().Translate(_dirXZ * _speed * Clock::FrameTime());
}

void EnemyProjectile::OnContact(Collider &other)
{
    constexpr float effectSeconds = 3;
    if (other.GetNode().Layer() != layers::player)
        return;
    if (auto *ship = other.GetNode().GetInParents<PlayerShipController>())
        ship->TakeDamage(_damage);
    if (_hitParticle)
        _hitParticle.Instantiate(GetNode().Position()).DestroyAfter(effectSeconds);
    GetNode().Destroy();
}
} // namespace gw
