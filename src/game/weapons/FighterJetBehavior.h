#pragma once

#include "game/weapons/FlyerBehavior.h"

namespace gw
{
// A jet that sweeps once round the sea and drops pairs of missiles, which find their own targets. Its card
// starts to fill again when it has landed.
class FighterJetBehavior final : public FlyerBehavior
{
public:
    void OnEnterBattle(ItemController &item) override;
    void Execute(ItemController &item) override;
    bool RestartsCardItself() const override { return true; }

private:
    void StartFlight(ItemController &item);
    static void StartDropClock(ItemController &item);
    static void SpawnProjectilePair(Vec3 dropPos, ItemController &item);
    static void SpawnOne(Vec3 position, ItemController &item);

    // Shared by all jets, so that two of them fly to different sides.
    static inline unsigned _launchIndex = 0;
};
} // namespace gw
