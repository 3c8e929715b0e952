/*
 * Finds enemies by distance and decides whether they can be seen. The searches collect colliders
 * from the physics world, drop hidden ones where visibility matters, and rank the rest by
 * distance. Seen means inside the viewport, less a margin, and not behind the HUD areas listed by
 * BuildScreenExclusionRects. Those areas are measured again for every search, so they follow the
 * HUD as it changes.
 */
#include "game/weapons/TargetingUtility.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteView.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiRect.h"
#include "game/enemies/EnemyController.h"
#include "game/hud/GameUIManager.h"
#include "game/hud/ProgressBarController.h"
#include "game/run/PhysicsLayers.h"

namespace gw
{
namespace
{
using Enemy = TargetingUtility::Enemy;

std::vector<Collider *> Candidates(Vec3 origin, float radius)
{
    return Physics::InSphere(origin, radius, MaskOf(layers::enemy));
}

// The enemies of the nearest colliders. Equally near ones keep their order.
std::vector<Enemy> Nearest(const std::vector<Collider *> &colliders, Vec3 origin, int maxCount)
{
    // Each rank pairs a squared distance with the collider's index. Pairs compare by distance
    // first and index second, which settles ties and leads back to the collider.
    std::vector<std::pair<float, std::size_t>> ranks;
    ranks.reserve(colliders.size());
    for (const Collider *collider : colliders)
        ranks.emplace_back(SqrLength(collider->GetNode().Position() - origin), ranks.size());
    // A negative count gives an empty result, and a count above the number found gives them all.
    const auto end = ranks.begin() + std::clamp(maxCount, 0, static_cast<int>(ranks.size()));
    std::ranges::partial_sort(ranks, end);

    std::vector<Enemy> enemies;
    for (auto rank = ranks.begin(); rank != end; ++rank)
        enemies.emplace_back(colliders[rank->second]->GetNode().Get<EnemyController>());
    return enemies;
}

Enemy FirstOf(const std::vector<Enemy> &enemies)
{
    return enemies.empty() ? nullptr : enemies.front();
}

bool IsUnder(const std::vector<Area> &rects, Vec2 screenPoint)
{
    return std::ranges::any_of(rects, [screenPoint](const Area &rect) { return rect.Contains(screenPoint); });
}

// The part of the screen in which enemies count as seen, measured once for a whole search.
class PlayableScreen
{
public:
    // A margin of 0.1 leaves the viewport from 0.1 to 0.9 on both axes. The camera is held by
    // reference, so it must outlive this object.
    PlayableScreen(const Camera &camera, float margin)
        : _camera(camera), _viewport{Vec2(margin), Vec2(1 - margin)},
          _covered(TargetingUtility::BuildScreenExclusionRects())
    {}

    // All four edges count.
    bool ShowsCenter(Vec3 world) const
    {
        const Vec3 point = _camera.WorldToViewport(world);
        return point.z >= 0 && point.x >= _viewport.min.x && point.x <= _viewport.max.x &&
               point.y >= _viewport.min.y && point.y <= _viewport.max.y && !IsCovered(world);
    }

    // One visible corner is enough. Only the corners are tested, so a box that spans the view with
    // all of them outside does not count.
    bool ShowsACorner(const Bounds &bounds) const
    {
        for (int i = 0; i < 8; ++i)
        {
            const Vec3 point = _camera.WorldToViewport(bounds.Corner(i));
            if (point.z > 0 && _viewport.Contains(Vec2(point)) && !IsCovered(bounds.Corner(i)))
                return true;
        }
        return false;
    }

private:
    // The HUD areas are in screen coordinates, so the point is projected again instead of reusing
    // its viewport position.
    bool IsCovered(Vec3 world) const { return IsUnder(_covered, Vec2(_camera.WorldToScreen(world))); }

    const Camera &_camera;
    Area _viewport;
    std::vector<Area> _covered;
};
} // namespace

Enemy TargetingUtility::GetClosestEnemy(Vec3 origin, float range)
{
    return FirstOf(GetTopEnemies(origin, range, 1));
}

std::vector<Enemy> TargetingUtility::GetTopEnemies(Vec3 origin, float range, int maxCount)
{
    return Nearest(Candidates(origin, range), origin, maxCount);
}

std::vector<Enemy> TargetingUtility::GetEnemiesWithinRadius(Vec3 origin, float radius)
{
    std::vector<Enemy> enemies;
    // Colliders whose own node has no EnemyController are left out, so callers can dereference
    // every entry. The order is that of the physics query, not of distance.
    for (const Collider *collider : Candidates(origin, radius))
        if (EnemyController *enemy = collider->GetNode().Get<EnemyController>())
            enemies.emplace_back(enemy);
    return enemies;
}

Enemy TargetingUtility::GetClosestEnemyVisible(Vec3 origin, float range, float viewportMargin)
{
    return FirstOf(GetTopEnemiesVisible(origin, range, 1, viewportMargin));
}

std::vector<Enemy> TargetingUtility::GetTopEnemiesVisible(Vec3 origin, float range, int maxCount,
                                                          float viewportMargin)
{
    std::vector<Collider *> candidates = Candidates(origin, range);
    // Without a main camera nothing is filtered out, and every candidate counts as visible.
    if (const Ref<Camera> camera = Camera::Main(); camera && !candidates.empty())
    {
        const PlayableScreen screen(*camera, viewportMargin);
        // Hidden enemies go before the ranking cuts the list to maxCount; otherwise near but
        // unseen ones would take the places of visible ones.
        std::erase_if(candidates, [&screen](const Collider *collider) {
            const Node &node = collider->GetNode();
            return !screen.ShowsCenter(node.Position()) || !node.Get<EnemyController>();
        });
    }
    return Nearest(candidates, origin, maxCount);
}

Enemy TargetingUtility::GetRandomAmongTopEnemiesVisible(Vec3 origin, float range, int topN,
                                                        float viewportMargin)
{
    const std::vector<Enemy> enemies = GetTopEnemiesVisible(origin, range, topN, viewportMargin);
    // The draw is among those actually found: with topN at 3 and two enemies visible, it picks one
    // of the two.
    return enemies.empty() ? nullptr : enemies[Random::Below(static_cast<int>(enemies.size()))];
}

bool TargetingUtility::IsEnemyOnPlayableScreen(const EnemyController &enemy, const Camera &camera,
                                               float viewportMargin)
{
    return PlayableScreen(camera, viewportMargin).ShowsCenter(enemy.GetNode().Position());
}

// Judges by the sprites' corners, so an enemy can count while its centre is still off the screen.
// The centre decides only for an enemy without sprites.
bool TargetingUtility::IsVisibleOnPlayableScreen(const EnemyController &enemy, float viewportMargin)
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return true;
    const PlayableScreen screen(*camera, viewportMargin);
    bool hasSprites = false;
    bool seen = false;
    const auto look = [&](const Node &node) {
        // Once one sprite has been seen, the rest of the visit skips the costlier tests.
        const SpriteView *view = seen ? nullptr : node.Get<SpriteView>();
        if (!view)
            return;
        // Set for disabled sprites too, so an enemy whose sprites are all disabled is unseen and
        // does not fall back to its centre.
        hasSprites = true;
        seen = view->IsEnabled() && screen.ShowsACorner(view->WorldBounds());
    };
    enemy.GetNode().Visit(look, Search::All);
    return hasSprites ? seen : screen.ShowsCenter(enemy.GetNode().Position());
}

bool TargetingUtility::IsScreenPointOccludedByUI(Vec2 screenPoint)
{
    return IsUnder(BuildScreenExclusionRects(), screenPoint);
}

std::vector<Area> TargetingUtility::BuildScreenExclusionRects()
{
    std::vector<Area> rects;
    const Ref<GameUIManager> hud = GameUIManager::Instance();
    // With no HUD nothing covers the screen.
    if (!hud)
        return rects;
    rects.reserve(2);
    const Node *progressBar = hud->ProgressBarController ? &hud->ProgressBarController->GetNode() : nullptr;
    // The cast gives both entries the same type, which the braced list needs. A null entry is
    // allowed, since TryGetScreenRect returns nothing for it.
    for (const Node *element : {static_cast<const Node *>(hud->BattlePhaseUI.Get()), progressBar})
        if (const std::optional<Area> rect = TryGetScreenRect(element))
            rects.push_back(*rect);
    return rects;
}

std::optional<Area> TargetingUtility::TryGetScreenRect(const Node *element)
{
    // A HUD element that is inactive in the scene covers nothing, so enemies behind it count as
    // seen again.
    const UiRect *rect = element && element->IsActiveInScene() ? element->Get<UiRect>() : nullptr;
    if (!rect)
        return std::nullopt;
    return rect->ScreenArea();
}
} // namespace gw
