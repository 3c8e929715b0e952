#include "playtest/TorpedoWatch.h"

#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/strategies/BoatStrategies.h"
#include "game/run/GameManager.h"
#include "game/run/WorldManager.h"
#include "game/ship/PlayerShipController.h"

#include <algorithm>

namespace gw::playtest
{
namespace
{
// Within this of the bow a boat is ahead, within this of dead astern it is astern, and abeam between.
constexpr float sectorDegrees = 60;

TorpedoWatch::Side SideOf(const Node &ship, const Node &boat)
{
    const Vec3 bearing = Normalized(Flat(boat.Position() - ship.Position()));
    const Vec3 heading = Normalized(Flat(ship.Forward()));
    const float offBow = Degrees(std::acos(std::clamp(glm::dot(bearing, heading), -1.f, 1.f)));
    if (offBow <= sectorDegrees)
        return TorpedoWatch::Ahead;
    return offBow >= 180 - sectorDegrees ? TorpedoWatch::Astern : TorpedoWatch::Abeam;
}
} // namespace

void TorpedoWatch::Watch()
{
    std::erase_if(_boats, [](const Boat &boat) { return !boat.enemy; });
    const Ref<WorldManager> world = WorldManager::Instance();
    if (!world || !GameManager::Instance() || !GameManager::Instance()->PlayerShip)
        return;
    for (const Ref<EnemyController> &enemy : world->AllEnemiesAlive())
        if (enemy && enemy->config &&
            dynamic_cast<const TorpedoBoatStrategySO *>(enemy->config->attackStrategy.get()))
            Follow(*enemy);
}

// A volley restarts the boat's cooldown. So does its first coming within range, for a kind that waits a
// cooldown before its first volley, and that is no volley.
void TorpedoWatch::Follow(EnemyController &enemy)
{
    auto boat = std::ranges::find(_boats, Ref<EnemyController>(enemy), &Boat::enemy);
    if (boat == _boats.end())
    {
        _boats.push_back({enemy, enemy.NextFireTime(), enemy.FirstCooldownPrimed()});
        return;
    }
    const bool fired =
        enemy.NextFireTime() > boat->nextFireTime && boat->primed == enemy.FirstCooldownPrimed();
    boat->nextFireTime = enemy.NextFireTime();
    boat->primed = enemy.FirstCooldownPrimed();
    if (fired)
        ++_volleys[enemy.config->enemyName]
                  [SideOf(GameManager::Instance()->PlayerShip->GetNode(), enemy.GetNode())];
}
} // namespace gw::playtest
