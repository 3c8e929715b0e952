#include "game/navigation/BoatHelm.h"

#include "engine/core/Clock.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "game/enemies/EnemyController.h"
#include "game/navigation/GridManager.h"
#include "game/run/WorldManager.h"
#include "game/sea/Island.h"
#include "game/sea/WorldScroll.h"
#include "game/ship/PlayerShipController.h"

#include <array>

namespace gw
{
namespace
{
// However gently a boat's states ask it to, it gathers way at least this fast, in units a second squared.
constexpr float leastAccel = 4;

// How much more than its half length a boat keeps between itself and the hull: room to swing its bow while it
// waits, and a little while it makes way for an island.
constexpr float hullElbowRoom = 1.25f;
constexpr float hullSqueezeRoom = 0.25f;

// A way out of an island's track, straight across it: how many cells to go, and which way.
struct Escape
{
    int cells;
    Int2 step;
};

// Both ways, the shorter first; none when the boat, with a cell of water to either side, is beside the track.
std::optional<std::array<Escape, 2>> WaysOutOfTrack(CellArea boat, CellArea land)
{
    const Int2 water{1, 0};
    boat = {boat.first - water, boat.last + water};
    std::array escapes{Escape{boat.last.x - land.first.x + 1, {-1, 0}},
                       Escape{land.last.x - boat.first.x + 1, {1, 0}}};
    if (escapes[0].cells <= 0 || escapes[1].cells <= 0)
        return std::nullopt;
    if (escapes[1].cells < escapes[0].cells)
        std::swap(escapes[0], escapes[1]);
    return escapes;
}

Vec3 Along(Int2 step)
{
    return {static_cast<float>(step.x), 0, static_cast<float>(step.y)};
}
} // namespace

void BoatHelm::SetMotionTarget(Vec3 vel, Quat rot, float angularSpeed)
{
    _desiredVelocity = vel;
    _desiredRotation = rot;
    _desiredAngularSpeed = angularSpeed;
    _hasDesiredRot = true;
}

void BoatHelm::ClearMotionTarget()
{
    _hasDesiredRot = false;
    _desiredVelocity = Vec3(0);
}

void BoatHelm::Sail(Quat heading)
{
    SetMotionTarget(heading * axis::forward * _boat.MoveSpeed(), heading, _boat.TurnSpeed());
}

void BoatHelm::SailClearOfHull(Quat heading)
{
    if (!BackOffHull())
        Sail(heading);
}

bool BoatHelm::HeaveToFacing(Vec3 point, float toleranceDegrees)
{
    constexpr float eagerness = 1.25f;
    const std::optional<Quat> heading = _boat.HeadingTo(point);
    if (!heading)
        return true;
    if (BackOffHull())
        return false;
    SetMotionTarget(Vec3(0), *heading, _boat.TurnSpeed() * eagerness);
    return AngleBetween(*heading, _boat.GetNode().Rotation()) <= toleranceDegrees;
}

// Boats that wait together jostle one another, and one pushed up to the ship would strike it with its bow as
// it turned. So a boat closer to the hull than its own half length and a little more backs straight off,
// without turning, and true says that it does.
bool BoatHelm::BackOffHull()
{
    if (!_boat.playerShip || _boat.DistanceToPlayer() >= _boat.HalfLength() + hullElbowRoom)
        return false;
    const Vec3 away = Flat(_boat.GetNode().Position() - _boat.GetPlayerAimPoint());
    if (SqrLength(away) <= negligibleSqrLength)
        return false;
    SetMotionTarget(Normalized(away) * _boat.MoveSpeed(), _boat.GetNode().Rotation(), _boat.TurnSpeed());
    return true;
}

void BoatHelm::StartClearOfIslands()
{
    // Boats of a pack appear together and shove each other apart, so one that starts beside the land keeps a
    // cell more than its cell of water.
    constexpr int shoveRoom = 1;
    const Ref<WorldManager> worlds = WorldManager::Instance();
    if (!worlds)
        return;
    for (const Ref<Island> &island : worlds->AllIslands())
    {
        if (!island)
            continue;
        const CellArea land = island->Land();
        const CellArea boat = _boat.Footprint();
        const bool levelWithLand = boat.first.y <= land.last.y && land.first.y <= boat.last.y;
        if (const auto escapes =
                WaysOutOfTrack({boat.first - Int2(shoveRoom, 0), boat.last + Int2(shoveRoom, 0)}, land);
            escapes && levelWithLand)
        {
            const Escape &nearest = escapes->front();
            _boat.GetNode().Translate(Along(nearest.step) * (static_cast<float>(nearest.cells) *
                                                             GridManager::Instance()->Grid().CellSize()));
        }
    }
}

// An island drifts down on whatever lies in its track, and would run over a boat that waits there to fire or
// crosses close ahead of it. A boat that the land would reach before it could be out of the track moves
// straight out of it at full speed, to the side that takes least time and does not lead onto the hull, and
// keeps a cell of water between itself and the land. Beside the track, it does not step in while the land
// would reach it before it could cross. Whatever its states want, this is the velocity it may have.
Vec3 BoatHelm::CourseClearOfIslands(Vec3 wanted) const
{
    // Beyond the time that the move itself takes.
    constexpr float slackSeconds = 1.5f;
    const Ref<WorldManager> worlds = WorldManager::Instance();
    const float moveSpeed = _boat.MoveSpeed();
    if (!worlds || moveSpeed <= 0)
        return wanted;
    const GridXZ<int> &grid = GridManager::Instance()->Grid();
    const float cell = grid.CellSize();
    const float gather = std::max(_boat.accel, leastAccel);
    const auto *ship = _boat.playerShip ? _boat.playerShip->Get<PlayerShipController>() : nullptr;
    const Vec3 velocity = Flat(_boat.RB()->Velocity());
    const Int2 here = grid.GetXZ(_boat.GetNode().Position());
    // Where it is, and as far as it would run on across the track if it stopped now.
    const int runOn = static_cast<int>(std::ceil(velocity.x * velocity.x / (2 * gather * cell)));
    const CellArea footprint = _boat.Footprint();
    const CellArea boat{footprint.first - Int2(velocity.x < 0 ? runOn : 0, 0),
                        footprint.last + Int2(velocity.x > 0 ? runOn : 0, 0)};
    // Whether the land, drifting for that long, comes down to the boat's bow.
    const auto reaches = [&](const Island &island, float seconds) {
        const float drift = WorldScroll::CurrentSpeed() * island.speedMultiplier;
        return boat.last.y >= island.Land().first.y - static_cast<int>(std::ceil(drift * seconds / cell));
    };

    for (const Ref<Island> &island : worlds->AllIslands())
    {
        // Behind the island, which drifts away from it.
        if (!island || boat.first.y > island->Land().last.y)
            continue;
        const CellArea land = island->Land();
        const auto escapes = WaysOutOfTrack(boat, land);
        if (!escapes)
        {
            // Beside the track: one cell further its way, would it be in it, with too little time to cross?
            const Int2 step{wanted.x > 0 ? 1 : wanted.x < 0 ? -1 : 0, 0};
            const float crossing =
                static_cast<float>(land.last.x - land.first.x + _boat.config->gridSize.x + 3) * cell /
                moveSpeed;
            if (step.x != 0 && WaysOutOfTrack({boat.first + step, boat.last + step}, land) &&
                reaches(*island, crossing + slackSeconds))
                wanted.x = 0;
            continue;
        }
        for (const Escape &escape : *escapes)
        {
            // Where it would be clear, taken cell by cell, so that the choice holds while it goes.
            const Int2 clearCell = here + escape.step * escape.cells;
            const Vec3 clear = grid.GetCellCenter(clearCell.x, clearCell.y);
            if (ship && Length(Flat(ship->GetClosestAimPointXZ(clear) - clear)) <
                            _boat.HalfLength() + hullSqueezeRoom)
                continue;
            // Way that it already has the other way must be lost first.
            const float speedToGain = moveSpeed - glm::dot(velocity, Along(escape.step));
            const float seconds = static_cast<float>(escape.cells) * cell / moveSpeed + speedToGain / gather;
            if (reaches(*island, seconds + slackSeconds))
                return Along(escape.step) * moveSpeed;
            break;
        }
    }
    return wanted;
}

void BoatHelm::Step(Body &body) const
{
    constexpr float leastTurnSpeed = 180;
    const Vec3 wanted = CourseClearOfIslands(Flat(_desiredVelocity));
    Vec3 velocity =
        MoveTowards(Flat(body.Velocity()), wanted, std::max(_boat.accel, leastAccel) * Clock::physicsStep);
    // It never drifts against its course.
    if (SqrLength(wanted) > negligibleSqrLength)
        velocity -= Normalized(wanted) * std::min(glm::dot(velocity, Normalized(wanted)), 0.0f);
    body.SetVelocity({velocity.x, body.Velocity().y, velocity.z});

    if (_hasDesiredRot)
        body.TurnTo(RotateTowards(body.Rotation(), _desiredRotation,
                                  std::max(_desiredAngularSpeed, leastTurnSpeed) * Clock::physicsStep));
}
} // namespace gw
