/*
 * Drifts an island with the sea and keeps its blocked cells in step with its picture. Each frame
 * it moves, swaps its old cells for the ones now under Land, and removes itself once it is far
 * astern. Init only sets the look.
 */
#include "game/sea/Island.h"

#include "engine/core/Random.h"
#include "engine/motion/Animator.h"
#include "engine/render/SpriteView.h"
#include "game/navigation/GridManager.h"
#include "game/run/GameManager.h"
#include "game/sea/WorldScroll.h"

namespace gw
{
void Island::Init(float randomYawDeg, float scaleJitter)
{
    constexpr float baseScale = 3.5f;
    GetNode().GetInChildren<Animator>()->CrossFade("WaveAnimation", 0.1f);
    GetNode().SetRotation(Euler(90, 0, randomYawDeg < 0 ? Random::Between(0, 360) : randomYawDeg));
    if (scaleJitter > 0)
        GetNode().SetLocalScale((1 + Random::Between(-scaleJitter, scaleJitter)) * baseScale);
}

void Island::OnUpdate()
{
    constexpr float ownPaceWithinZ = 20;
    Node &node = GetNode();
    // This writes over the field, so a pace of its own ends in the seaport or beyond 20 units, and
    // must be set again to return.
    if (GameManager::Instance()->CurrentPhaseType() == PhaseType::Seaport ||
        std::abs(node.Position().z) > ownPaceWithinZ)
        speedMultiplier = 1;
    node.Translate(WorldScroll::ScrollDelta() * speedMultiplier);
    UpdateGridOccupancy();

    if (WorldScroll::BeyondDestroyZ(node))
    {
        // Without this the grid would stay blocked where the island was.
        GridManager::Instance()->Release(_lastOccupiedCells);
        node.Destroy();
    }
}

CellArea Island::Land() const
{
    // The picture's rim is shallows, which boats may cross.
    const Int2 shallows{2, 1};
    const GridXZ<int> &grid = GridManager::Instance()->Grid();
    const Bounds bounds = rend->WorldBounds();
    const Int2 first = grid.GetXZ(bounds.min) + shallows;
    // Corner cells {10, 10} and {16, 14} shrink to {12, 11} and {14, 13}.
    const Int2 last = grid.GetXZ(bounds.max) - shallows;
    // One too narrow for the shrink still holds the cells between its shrunk edges.
    return {glm::min(first, last), glm::max(first, last)};
}

void Island::UpdateGridOccupancy()
{
    GridManager &navigation = *GridManager::Instance();
    navigation.Release(_lastOccupiedCells);
    navigation.Occupy(Land(), _lastOccupiedCells);
}
} // namespace gw
