#pragma once

namespace gw
{
class ItemController;

// What a bag item does in battle. Its controller replaces it before every battle, perhaps while its routines
// still run, so those share its ownership.
class IItemBehavior
{
public:
    virtual ~IItemBehavior() = default;

    virtual void OnEnterBattle(ItemController &item) = 0;
    // The cooldown is over. A behaviour that really acts commits the attack before it returns; one that does
    // not is asked again.
    virtual void Execute(ItemController &item) = 0;
    virtual void OnExitBattle(ItemController &item) = 0;

    // True of a flyer whose card stays full until it has landed and restarts the card itself.
    virtual bool RestartsCardItself() const { return false; }
};
} // namespace gw
