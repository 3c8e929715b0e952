/*
 * Fires a delayed chain of hits for a turret. Execute commits the attack and starts FireChainCR,
 * which waits for the charge, strikes one enemy after another with a short pause between, and
 * hands the gun back to tracking. The item and the enemies can vanish during a wait, so the
 * routine holds them by Ref and tests them again before use.
 */
#include "game/weapons/LaserGunBehavior.h"

#include "engine/scene/Node.h"
#include "game/config/ItemConfig.h"
#include "game/enemies/EnemyController.h"
#include "game/weapons/DamageRoll.h"
#include "game/weapons/ElectricArcEffect.h"
#include "game/weapons/ItemController.h"
#include "game/weapons/TargetingUtility.h"

#include <limits>

namespace gw
{
namespace
{
constexpr float chargeTime = 0.6f;
constexpr int maxBounces = 3;
constexpr float bounceRadius = 6;
constexpr float bounceTime = 0.04f;
constexpr float damageFalloff = 0.8f;
constexpr float arcYOffset = 0.8f;
} // namespace

void LaserGunBehavior::Execute(ItemController &item)
{
    if (!_currentTarget)
        _currentTarget = item.Target();
    // Leaving without a commit keeps the attack open, so the card stays full and the gun tries
    // again.
    if (!_currentTarget)
        return;
    item.MarkAttackCommitted();
    Run(FireChainCR(item, _currentTarget));
}

Routine LaserGunBehavior::FireChainCR(Ref<ItemController> item, Ref<EnemyController> firstTarget)
{
    Animate(*item, "LasergunAnimation");
    co_await WaitSeconds(chargeTime);
    // The battle may have ended while the gun charged; the shot is then dropped, although it was
    // already committed.
    if (!item || !item->IsFighting())
        co_return;

    PlayParticles(*item);
    float damage = std::max(item->Stats().Damage, 1.0f);
    Vec3 lastPoint = MainMuzzle(*item);
    std::vector<Ref<EnemyController>> hit;
    Ref<EnemyController> current = firstTarget;
    // Counting from 0 through 3 allows four hits. A damage of 10 falls to 8, 6.4 and 5.12 along
    // the chain.
    for (int bounces = 0; item && item->IsFighting() && current && bounces <= maxBounces; ++bounces)
    {
        // Copied before the hit, so that the next jump can start here whatever becomes of the
        // enemy.
        const Vec3 point = current->GetNode().Position();
        SpawnArcEffect(*item, lastPoint, point, bounces == maxBounces);
        DamageRoll::Of(item->Stats(), damage).DealTo(*current);
        hit.push_back(current);

        current = FindNextBounceTarget(point, bounceRadius, hit);
        lastPoint = point;
        damage *= damageFalloff;
        co_await WaitSeconds(bounceTime);
    }
    if (item)
        StartTracking(*item);
}

void LaserGunBehavior::SpawnArcEffect(const ItemController &item, Vec3 from, Vec3 to, bool isFinal)
{
    Sound{"Laser", 0.2f}.Play();
    // Both ends get the same height, which keeps the arc level whatever the muzzle and the enemy
    // measure.
    from.y = to.y = arcYOffset;
    Node &node = item.Config().projectilePrefab.Instantiate(from);
    ElectricArcEffect *arc = node.Get<ElectricArcEffect>();
    (arc ? *arc : node.Add<ElectricArcEffect>()).Play(from, to, isFinal);
}

// Enemies already hit are passed over, so the arc cannot jump back. An empty result ends the
// chain.
Ref<EnemyController> LaserGunBehavior::FindNextBounceTarget(Vec3 from, float radius,
                                                            std::span<const Ref<EnemyController>> exclude)
{
    Ref<EnemyController> nearest;
    float least = std::numeric_limits<float>::max();
    for (const Ref<EnemyController> &enemy : TargetingUtility::GetEnemiesWithinRadius(from, radius))
    {
        const float squaredDistance = SqrLength(enemy->GetNode().Position() - from);
        if (squaredDistance < least && std::ranges::find(exclude, enemy) == exclude.end())
        {
            nearest = enemy;
            least = squaredDistance;
        }
    }
    return nearest;
}
} // namespace gw
