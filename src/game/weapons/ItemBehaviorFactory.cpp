/*
 * Chooses the behaviour object for an item, first by category and then, for weapons, by type.
 * Values without a case get a NullBehavior instead of a null pointer, so a new weapon type that is
 * not added here still runs but never attacks.
 */
#include "game/weapons/ItemBehaviorFactory.h"

#include "game/config/ItemConfig.h"
#include "game/weapons/DroneBehavior.h"
#include "game/weapons/FighterJetBehavior.h"
#include "game/weapons/GunBehavior.h"
#include "game/weapons/HelicopterBehavior.h"
#include "game/weapons/LaserGunBehavior.h"
#include "game/weapons/SupportBehavior.h"

namespace gw
{
namespace
{
// Its Execute commits nothing, so the controller keeps the attack pending and asks again.
class NullBehavior final : public IItemBehavior
{
public:
    void OnEnterBattle(ItemController &) override {}
    void Execute(ItemController &) override {}
    void OnExitBattle(ItemController &) override {}
};
} // namespace

std::shared_ptr<IItemBehavior> ItemBehaviorFactory::Create(const ItemConfig &config)
{
    switch (config.category)
    {
    case ItemCategory::Support:
        return std::make_shared<SupportBehavior>(config.supportType);
    case ItemCategory::Attack:
        return AttackBehaviorFactory::Create(config.type);
    default:
        return std::make_shared<NullBehavior>();
    }
}

std::shared_ptr<IItemBehavior> AttackBehaviorFactory::Create(ItemType type)
{
    switch (type)
    {
    case ItemType::MachineGun:
        return std::make_shared<MachineGunBehavior>();
    case ItemType::Cannon:
        return std::make_shared<CannonGunBehavior>();
    case ItemType::BigCannon:
        return std::make_shared<BigCannonGunBehavior>();
    case ItemType::FighterJet:
        // Has to be owned by a shared_ptr, because its flight calls shared_from_this to stay
        // alive; the helicopter needs the same.
        return std::make_shared<FighterJetBehavior>();
    case ItemType::Drone:
        return std::make_shared<DroneBehavior>();
    case ItemType::Helicopter:
        return std::make_shared<HelicopterBehavior>();
    case ItemType::Sniper:
        return std::make_shared<SniperGunBehavior>();
    case ItemType::Laser:
        return std::make_shared<LaserGunBehavior>();
    default:
        return std::make_shared<NullBehavior>();
    }
}
} // namespace gw
