#pragma once

#include "engine/motion/Tween.h"
#include "game/weapons/WeaponBehavior.h"

#include <vector>

namespace gw
{
// A weapon that stays on deck and, for as long as the battle lasts, keeps its barrel on an enemy of its own
// choice.
class TurretBehavior : public WeaponBehavior
{
public:
    void OnEnterBattle(ItemController &item) override;
    void OnExitBattle(ItemController &item) override;

protected:
    struct Mount
    {
        // Otherwise only the children of `RotateAbleBodies` turn.
        bool turnsWholeVisual = false;
        // How far beyond its range it follows an enemy.
        float extraReach = 0;
        // Otherwise it holds still for an enemy that is right on top of it.
        bool turnsAtPointBlank = false;
        // How long its own parts take to swing back after the battle.
        float homingTime = 0;
    };

    explicit TurretBehavior(Mount mount) : _mount(mount) {}

    // Replaces the tracking that runs. Does nothing once the battle is over.
    void StartTracking(ItemController &item);
    void StopTracking() { _tracking.Stop(); }
    // Replaces the turn before it.
    void TurnToward(const ItemController &item, const EnemyController &enemy, float seconds);

    static bool IsAtPointBlank(const ItemController &item, const EnemyController &enemy);
    // Where the barrel points, on the level.
    static Vec3 GetFireDirXZ(const ItemController &item);

    Ref<EnemyController> _currentTarget;

private:
    struct Part
    {
        Ref<Node> node;
        Quat rest;
    };

    Routine TrackTargetCR(Ref<ItemController> item);
    void KeepTargetInReach(const ItemController &item);
    void Follow(const ItemController &item);

    Mount _mount;
    std::vector<Part> _parts;
    RoutineHandle _tracking;
    Tween _turn;
    bool _inBattle = false;
};
} // namespace gw
