#include "game/navigation/BerthRoute.h"

#include "engine/core/Clock.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/enemies/EnemyController.h"
#include "game/navigation/BoatHelm.h"
#include "game/navigation/GridManager.h"
#include "game/navigation/Pathfinding.h"
#include "game/ship/PlayerShipController.h"

#include <limits>

namespace gw
{
namespace
{
constexpr float OffRouteRepathTime = 0.3f;
constexpr float BlockedRepathTime = 0.35f;
constexpr float MinRepathInterval = 0.3f;
// A boat that has barely moved for this long while it follows its route is jammed, and breaks away for a
// while. Close to the ship boats wait for one another's berths, and sort that out by themselves.
constexpr float JamSeconds = 3;
constexpr float JamFreeCellsBeyondReach = 3;
constexpr float JamSpeedFraction = 0.1f;
constexpr float BreakawaySeconds = 0.8f;

const GridXZ<int> &Grid()
{
    return GridManager::Instance()->Grid();
}

// The free cell beside the ship that is the fewest steps away; of equals the first found.
Int2 BerthBeside(const Node &ship, Int2 from)
{
    const GridXZ<int> &grid = Grid();
    Int2 best = grid.GetXZ(ship.Position());
    int fewestSteps = std::numeric_limits<int>::max();
    for (const Int2 hullCell : ship.Get<PlayerShipController>()->LastOccupiedCells())
        for (const Int2 side : {Int2(0, 0), {1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        {
            const Int2 cell = hullCell + side;
            const int steps = std::abs(cell.x - from.x) + std::abs(cell.y - from.y);
            if (steps < fewestSteps && grid.IsWalkable(cell.x, cell.y))
            {
                best = cell;
                fewestSteps = steps;
            }
        }
    return best;
}
} // namespace

void BerthRoute::Restart()
{
    constexpr float leastAccel = 8;
    constexpr double longAgo = -999;
    _blockedTimer = 0;
    _offRouteTimer = 0;
    _jamTimer = 0;
    _breakawayLeft = 0;
    _lastRepathTime = longAgo;
    _maxAccel = std::max(_boat.accel, leastAccel);
}

void BerthRoute::Clear()
{
    _currentPath.clear();
    _pathIndex = 0;
}

void BerthRoute::Steer()
{
    if (_breakawayLeft > 0)
        BreakAway();
    else if (_pathIndex < _currentPath.size())
        FollowPath();
    else
    {
        // Straight on until there is a route.
        TryRepath();
        _boat.Helm().Sail(_boat.GetNode().Rotation());
    }
}

// Even if it plans anew on the way, it steers for the old node until the next frame.
void BerthRoute::FollowPath()
{
    const Vec3 node = _currentPath[_pathIndex];
    WatchForBlocking(node);
    SteerToward(node);
    PassNodeIfReached(node);
    WatchForStraying();
    WatchForJam();
}

void BerthRoute::WatchForBlocking(Vec3 node)
{
    const Int2 cell = Grid().GetXZ(node);
    if (IsCellWalkableForMe(cell.x, cell.y))
        _blockedTimer = 0;
    else if (IsCellTemporarilyBlockedByEnemy(Grid().GetCellCenter(cell.x, cell.y)))
        RepathAfter(_blockedTimer, BlockedRepathTime);
    else
        TryRepath();
}

void BerthRoute::SteerToward(Vec3 node)
{
    constexpr float finalApproachCells = 1.5f;
    // The further off its heading is, up to this angle, the harder it turns.
    constexpr float sharpTurn = 120;
    constexpr float extraTurnSpeed = 1.5f;

    const Quat rotation = _boat.GetNode().Rotation();
    Quat heading = _boat.HeadingTo(node).value_or(rotation);
    if (_boat.DistanceToPlayer() < _boat.AttackRange() + finalApproachCells * Grid().CellSize())
        heading = _boat.HeadingTo(_boat.GetPlayerAimPoint()).value_or(heading);
    const float urgency = 1 + extraTurnSpeed * Clamp01(AngleBetween(heading, rotation) / sharpTurn);
    _boat.SetMotionTarget(heading * axis::forward * _boat.MoveSpeed(), heading, _boat.TurnSpeed() * urgency);
    _boat.accel = _maxAccel;
}

void BerthRoute::PassNodeIfReached(Vec3 node)
{
    constexpr float mostOfTheWay = 0.7f;
    constexpr float onCourseCells = 0.6f;
    const float cell = Grid().CellSize();
    const float reachedThreshold = cell;
    float lateral = 0;
    const bool isNearlyThere =
        _pathIndex > 0 && ProjectOnCurrentSegment(lateral) > mostOfTheWay && lateral < onCourseCells * cell;
    if (isNearlyThere || Distance(_boat.GetNode().Position(), node) < reachedThreshold)
        ++_pathIndex;
}

void BerthRoute::WatchForStraying()
{
    const Int2 size = _boat.config->gridSize;
    const float offRouteRepathDist =
        Grid().CellSize() * std::max(1.0f, static_cast<float>(size.x + size.y) / 4);
    if (LateralDistanceToCurrentSegment() > offRouteRepathDist)
        RepathAfter(_offRouteTimer, OffRouteRepathTime);
    else
        _offRouteTimer = 0;
}

// Two boats bound for the same free cell from either side push bow to bow, and neither route counts as
// blocked, since the cell itself is free. The one that notices first stops following its route for a while.
void BerthRoute::WatchForJam()
{
    const Ref<Body> body = _boat.RB();
    const bool isFarOut =
        _boat.DistanceToPlayer() > _boat.AttackRange() + JamFreeCellsBeyondReach * Grid().CellSize();
    const bool isCrawling =
        isFarOut && body && Length(body->Velocity()) < JamSpeedFraction * _boat.MoveSpeed();
    _jamTimer = isCrawling ? _jamTimer + Clock::FrameTime() : 0;
    if (_jamTimer < JamSeconds)
        return;
    _jamTimer = 0;
    _breakawayLeft = BreakawaySeconds;
}

// Straight for the ship: whatever it was pressed against lies off that line, and every breakaway brings the
// boat nearer to where it fights. Then it plans its way anew from where it has got to.
void BerthRoute::BreakAway()
{
    const Quat heading = _boat.HeadingTo(_boat.GetPlayerAimPoint()).value_or(_boat.GetNode().Rotation());
    _boat.SetMotionTarget(heading * axis::forward * _boat.MoveSpeed(), heading, _boat.TurnSpeed());
    _boat.accel = _maxAccel;
    _breakawayLeft -= Clock::FrameTime();
    if (_breakawayLeft <= 0)
        UpdatePathToPlayer();
}

void BerthRoute::RepathAfter(float &timer, float seconds)
{
    timer += Clock::FrameTime();
    if (timer >= seconds && TryRepath())
        timer = 0;
}

void BerthRoute::UpdatePathToPlayer()
{
    const Vec3 position = _boat.GetNode().Position();
    const Int2 goal = BerthBeside(*_boat.playerShip, Grid().GetXZ(position));
    // A boat of more than one cell would otherwise steer round its own marks, sideways into its neighbours.
    _boat.ReleaseCells();
    _currentPath = Pathfinding::Instance()->FindPath(position, Grid().GetCellCenter(goal.x, goal.y));
    _boat.UpdateGridOccupancy();
    _pathIndex = 0;
}

bool BerthRoute::TryRepath()
{
    if (Clock::Now() - _lastRepathTime < MinRepathInterval)
        return false;
    UpdatePathToPlayer();
    _lastRepathTime = Clock::Now();
    return true;
}

bool BerthRoute::IsCellWalkableForMe(int x, int z) const
{
    return Grid().IsWalkable(x, z) || std::ranges::count(_boat.LastOccupiedCells(), Int2(x, z)) > 0;
}

bool BerthRoute::IsCellTemporarilyBlockedByEnemy(Vec3 nodeCenter) const
{
    const float halfWidth = 0.45f * Grid().CellSize();
    const auto found =
        Physics::InBox(nodeCenter + axis::up * 0.5f, {halfWidth, 1, halfWidth}, allLayers, Triggers::Ignore);
    return std::ranges::any_of(found, [this](const Collider *collider) {
        const auto *enemy = collider->GetNode().GetInParents<EnemyController>();
        return enemy && enemy != &_boat;
    });
}

float BerthRoute::Project01OnSegmentXZ(Vec3 p, Vec3 a, Vec3 b, float &lateral)
{
    constexpr float neverZero = 1e-6f;
    const Vec3 segment = Flat(b - a);
    const float t = Clamp01(glm::dot(Flat(p - a), segment) / (SqrLength(segment) + neverZero));
    lateral = Length(Flat(p - a) - segment * t);
    return t;
}

// Before the first node is passed, the segment is that node alone.
float BerthRoute::ProjectOnCurrentSegment(float &lateral) const
{
    const std::size_t last = _currentPath.size() - 1;
    const Vec3 from = _currentPath[std::min(_pathIndex > 0 ? _pathIndex - 1 : 0, last)];
    return Project01OnSegmentXZ(_boat.GetNode().Position(), from, _currentPath[std::min(_pathIndex, last)],
                                lateral);
}

float BerthRoute::LateralDistanceToCurrentSegment() const
{
    float lateral = 0;
    if (!_currentPath.empty())
        ProjectOnCurrentSegment(lateral);
    return lateral;
}
} // namespace gw
