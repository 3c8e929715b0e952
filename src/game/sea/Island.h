#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace gw
{
class SpriteView;
struct CellArea;

// An obstacle that drifts past the ship. It blocks the navigation cells under it, so boats go around.
class Island final : public Component
{
public:
    float speedMultiplier = 1;
    // Its bounds decide which cells are blocked.
    Ref<SpriteView> rend;

    // A negative yaw is drawn at random. Without jitter the island keeps its template's size.
    void Init(float randomYawDeg, float scaleJitter);

    const std::vector<Int2> &LastOccupiedCells() const { return _lastOccupiedCells; }
    // The cells of its dry land, on the navigation grid or beyond it.
    CellArea Land() const;

private:
    void OnUpdate() override;

    void UpdateGridOccupancy();

    std::vector<Int2> _lastOccupiedCells;
};
} // namespace gw
