#pragma once

#include "engine/motion/Tween.h"
#include "game/weapons/FlyerBehavior.h"

namespace gw
{
// A helicopter that circles the ship, turning on the spot to keep one enemy under rocket fire until it has
// gone. Its card starts to fill again when it has landed. Its time to shoot runs out in real time.
class HelicopterBehavior final : public FlyerBehavior
{
public:
    void OnEnterBattle(ItemController &item) override;
    void Execute(ItemController &item) override;
    void OnExitBattle(ItemController &item) override;
    bool RestartsCardItself() const override { return true; }

private:
    Routine ExecuteWithDelayCR(Ref<ItemController> item);
    void StartShooting(ItemController &item);
    void TurnAndShoot(ItemController &item);
    void Shoot(ItemController &item, Vec3 direction) const;

    // Shared by all helicopters, so that two of them fly to different sides.
    static inline unsigned _launchIndex = 0;

    RoutineHandle _flight;
    Tween _turn;
    Ref<EnemyController> _target;
};
} // namespace gw
