#include "game/enemies/strategies/BoatStrategies.h"

#include "engine/core/Clock.h"
#include "game/config/RecordReader.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/HeavyCruiserShellProjectile.h"
#include "game/navigation/BoatHelm.h"
#include "game/navigation/GridManager.h"
#include "game/navigation/Pathfinding.h"
#include "game/run/WorldManager.h"
#include "game/ship/PlayerShipController.h"

#include <limits>

namespace gw
{
namespace
{
void ReadRequired(RecordReader &reader, std::string_view name, Template &value)
{
    reader.Field(name, value);
    if (!value)
        reader.Fail(name, "is missing");
}

// The shortest route round the ship scrapes along its hull, and a boat that touches the hull is lost. This
// one leaves the boat room to swing its bow.
std::vector<Vec3> RouteClearOfShip(const EnemyController &boat, Vec3 goal)
{
    GridManager &navigation = *GridManager::Instance();
    const int berth = static_cast<int>(std::ceil(boat.HalfLength() / navigation.Grid().CellSize()));

    std::vector<Int2> closed;
    for (const Int2 cell : boat.playerShip->Get<PlayerShipController>()->LastOccupiedCells())
        navigation.Occupy({cell - berth, cell + berth}, closed);
    std::vector<Vec3> route = Pathfinding::Instance()->FindPath(boat.GetNode().Position(), goal);
    navigation.Release(closed);
    return route;
}

// How far the boat still has to sail along its route: to the next point, and on through the rest.
float WayLeft(const EnemyController &boat)
{
    const std::vector<Vec3> &route = boat.customPath;
    float way = Length(Flat(route[boat.customPathIndex] - boat.GetNode().Position()));
    for (std::size_t next = boat.customPathIndex + 1; next < route.size(); ++next)
        way += Length(Flat(route[next] - route[next - 1]));
    return way;
}

// Starts the watch on the boat's headway along its route.
void MakeFor(EnemyController &boat)
{
    boat.torpedoLeastWayLeft = std::numeric_limits<float>::max();
    boat.torpedoCloserAt = Clock::Now();
}

// A boat of a pack can be held off the firing point by one that waits there already, and pressing on for it
// would keep it from firing for good. But a boat also gets no nearer while it turns, or while it works its
// way through a crowd, and that one does get through: the more slowly a kind turns, the longer it takes, and
// six of its full turns leave it room. True once the boat has not come a cell nearer the end of its route for
// six full turns at its own turning speed.
bool IsHeldOff(EnemyController &boat)
{
    constexpr float patienceInTurns = 6;
    constexpr float slowestTurn = 1; // degrees a second, so that a kind that hardly turns is still let go
    const float way = WayLeft(boat);
    if (way < boat.torpedoLeastWayLeft - GridManager::Instance()->Grid().CellSize())
    {
        boat.torpedoLeastWayLeft = way;
        boat.torpedoCloserAt = Clock::Now();
    }
    return Clock::Now() - boat.torpedoCloserAt >=
           patienceInTurns * 360 / std::max(boat.TurnSpeed(), slowestTurn);
}
} // namespace

void LightBoatStrategySO::Read(RecordReader &reader)
{
    reader.Field("frontOffset", frontOffset, ValueRange{-limits::distance.most, limits::distance.most});
}

void HeavyCruiserStrategySO::Execute(EnemyController &enemy)
{
    if (!enemy.CanFire())
        return;
    enemy.PlayPreFirePulse(pulseSeconds, heavyPulse);
    const Vec3 aim = enemy.GetPlayerAimPoint();
    for (const Ref<Node> &gun : enemy.Guns)
    {
        Node &shot = shellPrefab.Instantiate(gun->Position());
        if (auto *shell = shot.Get<HeavyCruiserShellProjectile>())
            shell->Initialize(enemy.playerShip, aim, shellSpeed, explosionRadius, explosionVFX,
                              enemy.Stats().damage, enemy.GetNode().Rotation());
        else
            LaunchBullet(shot, enemy, aim, shellSpeed);
    }
    enemy.StartCooldown();
}

void HeavyCruiserStrategySO::Read(RecordReader &reader)
{
    ReadRequired(reader, "shellPrefab", shellPrefab);
    reader.Field("shellSpeed", shellSpeed, limits::speed);
    reader.Field("explosionVFX", explosionVFX);
    reader.Field("explosionRadius", explosionRadius, limits::distance);
}

void TorpedoBoatStrategySO::Enter(EnemyController &enemy)
{
    const Node &ship = *enemy.playerShip;
    enemy.torpedoPositionedBehind = false;
    enemy.customPathIndex = 0;
    MakeFor(enemy);
    enemy.customPath = RouteClearOfShip(enemy, ship.Position() - ship.Forward() * backOffset);
}

void TorpedoBoatStrategySO::Execute(EnemyController &enemy)
{
    constexpr float aimToleranceDegrees = 8;
    if (!enemy.torpedoPositionedBehind && enemy.customPathIndex < enemy.customPath.size())
    {
        const Vec3 node = enemy.customPath[enemy.customPathIndex];
        enemy.Helm().SailClearOfHull(enemy.HeadingTo(node).value_or(enemy.GetNode().Rotation()));
        if (Length(Flat(node - enemy.GetNode().Position())) < arriveThreshold)
            ++enemy.customPathIndex;
        // Held off, it fires from where it is, as one without a route does.
        else if (IsHeldOff(enemy))
            enemy.customPath.clear();
        return;
    }
    enemy.torpedoPositionedBehind = true;
    if (enemy.Helm().HeaveToFacing(enemy.playerShip->Position(), aimToleranceDegrees))
        FireWhenReady(enemy);
}

void TorpedoBoatStrategySO::Exit(EnemyController &enemy)
{
    enemy.customPath.clear();
}

void TorpedoBoatStrategySO::Read(RecordReader &reader)
{
    reader.Field("backOffset", backOffset, limits::distance);
    // A point of the route must be reachable at all.
    reader.Field("arriveThreshold", arriveThreshold, ValueRange{0.05, limits::distance.most});
}

void SuicideBoatStrategySO::Execute(EnemyController &enemy)
{
    if (const auto heading = enemy.HeadingTo(enemy.GetPlayerAimPoint()))
        enemy.Helm().Sail(*heading);
}

void SuicideBoatStrategySO::Read(RecordReader &reader)
{
    reader.Field("explosionVFX", explosionVFX);
    reader.Field("explosionRadius", explosionRadius, limits::distance);
    reader.Field("detonationDistance", detonationDistance, limits::distance);
}

void CarrierBoatStrategySO::Enter(EnemyController &enemy)
{
    enemy.carrierSpawnPoints.clear();
    enemy.carrierNextSpawnIndex = 0;
    enemy.GetNode().Visit([&](Node &node) {
        if (&node != &enemy.GetNode() && node.Name().find(spawnPointName) != std::string::npos)
            enemy.carrierSpawnPoints.emplace_back(node);
    });
}

void CarrierBoatStrategySO::Execute(EnemyController &enemy)
{
    if (!enemy.CanFire() || enemy.carrierSpawnPoints.empty())
        return;
    for (int i = 0; i < dronesPerTick; ++i)
    {
        Node &launched =
            dronePrefab.Instantiate(enemy.carrierSpawnPoints[enemy.carrierNextSpawnIndex]->Position());
        enemy.carrierNextSpawnIndex = (enemy.carrierNextSpawnIndex + 1) % enemy.carrierSpawnPoints.size();
        enemy.PlayPreFirePulse(pulseSeconds, heavyPulse);
        if (auto *drone = launched.Get<EnemyController>())
        {
            WorldManager::Instance()->AllEnemiesAlive().emplace_back(drone);
            drone->Init(*drone->config, StartLevel::Level1, 1);
        }
    }
    enemy.StartCooldown();
}

void CarrierBoatStrategySO::Read(RecordReader &reader)
{
    ReadRequired(reader, "dronePrefab", dronePrefab);
    // Drones launched at once, each a live enemy of the wave, at every one of the carrier's cooldowns.
    reader.Field("dronesPerTick", dronesPerTick, ValueRange{1, 20});
    reader.Field("spawnPointName", spawnPointName);
}
} // namespace gw
