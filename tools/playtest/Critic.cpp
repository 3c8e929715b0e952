/*
 * Scores the current frame by adding up what is in view, and takes points off for crowding and for
 * a ship that was just hit. Deaths and hits are not reported to it: it infers them from a fall in
 * the enemy count or in the ship's strength since the last frame it scored, and remembers when
 * that was. Those memories are why it has to be called frame after frame.
 */
#include "playtest/Critic.h"

#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "game/config/GameConfig.h"
#include "game/enemies/EnemyController.h"
#include "game/hud/GameUIManager.h"
#include "game/hud/WaveTextController.h"
#include "game/run/GameManager.h"
#include "game/run/WorldManager.h"
#include "game/sea/Island.h"
#include "game/ship/PlayerShipController.h"

#include <set>

namespace gw::playtest
{
namespace
{
// Between the top row and the battle panel, and this many screen points clear of every edge.
bool IsInView(const Component &thing, float margin)
{
    // Only the node's position is tested, not its outline, so larger things ask for a larger
    // margin.
    const Vec2 point(Camera::Main()->WorldToScreen(thing.GetNode().Position()));
    return point.x > margin && point.x < screenSize.x - margin && point.y > 400 + margin &&
           point.y < 1750 - margin;
}
} // namespace

float Critic::operator()()
{
    constexpr float forEnemy = 1, forKind = 1.5f, forIsland = 3, forExplosion = 6, forFlash = -5;
    constexpr float elbowRoom = 2.5f;
    constexpr int firstBusyWave = 3;
    const Ref<GameManager> run = GameManager::Instance();
    // Without a sea, as for bosses, a battle on any sea will do.
    if (!run || run->CurrentPhaseType() != PhaseType::Battle || (_sea && !(*run.*_sea)->IsActive()) ||
        WorldManager::Instance()->CurrentWaveIndex() < firstBusyWave)
        return -1;

    // Both checks run before anything below can reject the frame, because they also record this
    // frame's values for the next comparison.
    float appeal = IsExplosionInBloom() ? forExplosion : 0;
    appeal += IsShipFlashing() ? forFlash : 0;
    bool showsBoss = false;
    std::set<std::string_view> kinds;
    std::vector<Vec3> places;
    for (const Ref<EnemyController> &enemy : WorldManager::Instance()->AllEnemiesAlive())
    {
        const bool isBoss = enemy && enemy->config->enemyName.starts_with("Boss");
        if (!enemy || !IsInView(*enemy, isBoss ? 160 : 70))
            continue;
        showsBoss |= isBoss;
        const Vec3 place = Flat(enemy->GetNode().Position());
        const bool isInAHeap =
            std::ranges::any_of(places, [&](Vec3 other) { return Distance(place, other) < elbowRoom; });
        places.push_back(place);
        // The first of a heap counts in full, the others against the frame. Two enemies of one
        // kind well apart and a third close to one of them give 2.5 + 1 - 0.5 = 3.
        appeal += (isInAHeap ? -forEnemy / 2 : forEnemy) +
                  (kinds.insert(enemy->config->enemyName).second ? forKind : 0);
    }
    if (std::ranges::any_of(WorldManager::Instance()->AllIslands(),
                            [](const Ref<Island> &island) { return island && IsInView(*island, 100); }))
        appeal += forIsland;

    const bool showsBanner = GameUIManager::Instance()->WaveTextController->GetNode().IsActive();
    return showsBanner || (!_sea && !showsBoss) ? 0 : std::max(appeal, 0.0f);
}

bool Critic::IsExplosionInBloom()
{
    const std::size_t alive = WorldManager::Instance()->AllEnemiesAlive().size();
    // The exchange stores the new count whether or not it fell.
    if (alive < std::exchange(_alive, alive))
        _lastDeath = Clock::Now();
    const double age = Clock::Now() - _lastDeath;
    return age > 0.12 && age < 0.2;
}

bool Critic::IsShipFlashing()
{
    const PlayerShipController &ship = *GameManager::Instance()->PlayerShip;
    // Hull and shield are summed, so a hit that the shield absorbs counts too.
    const float strength = ship.Health + static_cast<float>(ship.currentShield);
    if (strength < std::exchange(_strength, strength))
        _lastHit = Clock::Now();
    return Clock::Now() - _lastHit < 0.2;
}
} // namespace gw::playtest
