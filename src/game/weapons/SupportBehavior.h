#pragma once

#include "game/config/Enums.h"
#include "game/weapons/IItemBehavior.h"

namespace gw
{
// An item that adds shield, hull points or gold each time its card is full, and floats icons up from the
// card. With nothing to top up it does not act, and its card stays full.
class SupportBehavior final : public IItemBehavior
{
public:
    explicit SupportBehavior(ItemSupportType type) : _type(type) {}

    void OnEnterBattle(ItemController &) override {}
    void Execute(ItemController &item) override;
    void OnExitBattle(ItemController &) override {}

private:
    ItemSupportType _type;
};
} // namespace gw
