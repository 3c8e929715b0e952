#pragma once

#include "game/run/BasePhase.h"

#include <vector>

namespace gw
{
class ItemCard;
class ItemController;

// One wave: the bag closes, and every item on its grid fights with a card of its own.
class BattlePhase final : public BasePhase
{
public:
    using BasePhase::BasePhase;

    PhaseType Phase() const override { return PhaseType::Battle; }
    void EnterPhase() override;
    void ExitPhase() override;

private:
    std::shared_ptr<BattlePhase> Shared()
    {
        return std::static_pointer_cast<BattlePhase>(shared_from_this());
    }
    void BeginFighting();
    void SpawnBattleUnits();
    void StandDown();

    std::vector<Ref<ItemController>> _controllers;
    std::vector<Ref<ItemCard>> _battleCards;
};
} // namespace gw
