#pragma once

#include "game/weapons/FlyerBehavior.h"

#include <vector>

namespace gw
{
class SpriteView;

// A drone that lifts off, dashes into one enemy, and fades back in on its pad. The lift, the dive's
// shrinking and the fade run in real time; the dash itself stands still while the game is frozen.
class DroneBehavior final : public FlyerBehavior
{
public:
    void OnEnterBattle(ItemController &item) override;
    void Execute(ItemController &item) override;
    void OnExitBattle(ItemController &item) override;

    // Degrees from +X toward +Z; 0 for points that lie one above the other.
    static float YawTo(Vec3 from, Vec3 to);

private:
    Routine AttackCR(Ref<ItemController> item, Ref<EnemyController> target);
    Routine Dash(Ref<Node> visual, Ref<EnemyController> target, Vec3 firstAim) const;
    static void Impact(ItemController &item, Ref<EnemyController> target);
    Vec3 AimAt(const EnemyController &enemy) const;
    void CacheRenderers(ItemController &item);
    void SetAlpha(float alpha) const;

    Vec3 _startPos{0};
    std::vector<Ref<SpriteView>> _renderers;
    RoutineHandle _attack;
};
} // namespace gw
