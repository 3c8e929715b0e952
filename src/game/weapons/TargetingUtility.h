#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <optional>
#include <vector>

namespace gw
{
class Camera;
class EnemyController;
class Node;

// Finds enemies round a point, nearest first. The "visible" searches keep to the playable screen: inside a
// margin, given as a share of the screen, and clear of the battle panel and the progress bar, so that nothing
// fires at what the player cannot see. Without a camera everything is visible.
class TargetingUtility
{
public:
    using Enemy = Ref<EnemyController>;

    static constexpr float weaponMargin = 0.01f;

    // A collider on the enemies' layer that belongs to no enemy counts for these two, as an empty entry.
    static Enemy GetClosestEnemy(Vec3 origin, float range);
    static std::vector<Enemy> GetTopEnemies(Vec3 origin, float range, int maxCount);
    // Not ranked.
    static std::vector<Enemy> GetEnemiesWithinRadius(Vec3 origin, float radius);

    static Enemy GetClosestEnemyVisible(Vec3 origin, float range, float viewportMargin = weaponMargin);
    static std::vector<Enemy> GetTopEnemiesVisible(Vec3 origin, float range, int maxCount,
                                                   float viewportMargin = weaponMargin);
    static Enemy GetRandomAmongTopEnemiesVisible(Vec3 origin, float range, int topN,
                                                 float viewportMargin = weaponMargin);

    // Goes by the enemy's position.
    static bool IsEnemyOnPlayableScreen(const EnemyController &enemy, const Camera &camera,
                                        float viewportMargin = weaponMargin);
    // Goes by the corners of the enemy's sprites: one is enough.
    static bool IsVisibleOnPlayableScreen(const EnemyController &enemy, float viewportMargin = weaponMargin);

    static bool IsScreenPointOccludedByUI(Vec2 screenPoint);
    static std::vector<Area> BuildScreenExclusionRects();
    // Nothing for an interface element that is missing or not shown.
    static std::optional<Area> TryGetScreenRect(const Node *element);
};
} // namespace gw
