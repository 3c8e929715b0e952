#pragma once

#include "engine/core/Math.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

#include <vector>

namespace gw
{
class ShipVisual;
struct ShipSaveData;

// The player's ship. It wears the picture of the world's ship type, keeps hull and shield, ends the run when
// the hull is gone, and holds its place on the navigation grid so that boats steer around it.
class PlayerShipController final : public Component
{
public:
    float Health = 0;
    int currentShield = 0;
    // The ship type's saved stats; set by Init.
    const ShipSaveData *currentShipType = nullptr;
    Ref<gw::ShipVisual> ShipVisual;
    Event<> OnPlayerShipDie;

    // The first call of a run, and one for another type of ship, gives a new ship with an empty bag.
    void Init();

    // The shield takes what it can, the hull the rest.
    void TakeDamage(int amount);
    // Sinks the ship and loses the run; later calls find it sunk already and do nothing.
    void Die();
    bool IsSunk() const { return _isSunk; }
    void ResetShieldAtWaveEnd();

    // The summed power of the items on the bag's grid.
    int CurrentTotalPower() const { return _currentTotalPower; }
    void SetCurrentTotalPower(int power);

    Vec3 GetClosestAimPointXZ(Vec3 fromWorld) const;
    // Null without a visual.
    Node *VisualRoot() const;
    const std::vector<Int2> &LastOccupiedCells() const { return _lastOccupiedCells; }
    void UpdateGridOccupancy();

    void StartSeaIdleMotion();
    void StopSeaIdleMotion();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    Collider *Hull() const;

    std::vector<Int2> _lastOccupiedCells;
    int _currentTotalPower = 0;
    bool _isSunk = false;
    Tween _seaSwayTw;
    Tween _seaRollTw;
    Vec3 _visBaseLocalPos{0};
    Vec3 _visBaseLocalEuler{0};
};
} // namespace gw
