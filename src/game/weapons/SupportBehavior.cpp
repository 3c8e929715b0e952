/*
 * Gives the ship shield, hull points or gold when an item acts. Execute picks the helper for the
 * item's type; the helper applies the gain and then calls CommitWithIcons, which commits the
 * attack and spreads the icons over time. Shield and hull points are added at once, but gold
 * arrives one coin at a time as the icons are released. A helper that finds its bar full returns
 * before the commit.
 */
#include "game/weapons/SupportBehavior.h"

#include "engine/motion/Tween.h"
#include "game/feedback/HitFlash.h"
#include "game/feedback/SoundManager.h"
#include "game/hud/GameUIManager.h"
#include "game/hud/ItemCard.h"
#include "game/hud/UIParticleController.h"
#include "game/progress/GameSaveData.h"
#include "game/run/GameManager.h"
#include "game/ship/PlayerShipController.h"
#include "game/ship/ShipVisual.h"
#include "game/weapons/ItemController.h"

namespace gw
{
namespace
{
constexpr float volume = 0.2f;
constexpr float pitchVariance = 0.1f;
constexpr float iconInterval = 0.08f;
constexpr float iconRise = 300;
constexpr float iconLife = 2;
constexpr float iconScale = 0.75f;

// A coin is paid even when the card has gone with the battle.
void ReleaseIcon(UIParticleType kind, Ref<ItemCard> card)
{
    if (kind == UIParticleType::Gold)
    {
        const Ref<GameManager> run = GameManager::Instance();
        run->SetInGameGold(run->InGameGold() + 1);
    }
    if (card)
        UIParticleController::Instance()->PlayFloatUpFadeFromRect(kind, card->GetNode(), iconRise, iconLife,
                                                                  1, 0, iconScale);
}

void CommitWithIcons(ItemController &item, UIParticleType kind)
{
    item.MarkAttackCommitted();
    // An amount of 3 releases icons after 0, 0.08 and 0.16 seconds. A fraction adds one more, so
    // 2.5 also gives three. The callback holds its own copy of the card's Ref and does not need
    // the item.
    for (float icon = 0; icon < item.Stats().Increaseamount; ++icon)
        tween::After(*GameManager::Instance(), icon * iconInterval, [kind, card = item.ItemCard] {
            ReleaseIcon(kind, card);
        }).InRealTime();
}

// The fraction is cut off and at least one point is given: 2.9 counts as 2, and 0.5 as 1.
int Step(const ItemController &item)
{
    return std::max(1, static_cast<int>(item.Stats().Increaseamount));
}

void ChargeShield(ItemController &item, PlayerShipController &ship)
{
    const int capacity = ship.currentShipType->stats.ShieldCapacity;
    if (ship.currentShield >= capacity)
        return;
    // The gain stops at the capacity: at 9 of 10 a step of 3 leaves 10. The attack is committed
    // all the same.
    ship.currentShield = std::min(capacity, ship.currentShield + Step(item));
    GameUIManager::Instance()->UpdateShieldBar(static_cast<float>(ship.currentShield));
    CommitWithIcons(item, UIParticleType::Shield);
}

void RepairHull(ItemController &item, PlayerShipController &ship)
{
    const auto maxHP = static_cast<float>(ship.currentShipType->stats.MaxHP);
    if (ship.Health >= maxHP)
        return;
    ship.Health = std::min(maxHP, ship.Health + static_cast<float>(Step(item)));
    GameUIManager::Instance()->UpdateHealthBar(ship.Health);
    ship.ShipVisual->HitFlash->FlashHP();
    SoundManager::Play("Heal", volume, pitchVariance);
    CommitWithIcons(item, UIParticleType::Health);
}

// Gold has no upper limit here, so this one commits each time it is called.
void MintCoins(ItemController &item)
{
    SoundManager::Play("Coin", volume, pitchVariance);
    CommitWithIcons(item, UIParticleType::Gold);
}
} // namespace

void SupportBehavior::Execute(ItemController &item)
{
    PlayerShipController &ship = *GameManager::Instance()->PlayerShip;
    switch (_type)
    {
    case ItemSupportType::ShieldAura:
        return ChargeShield(item, ship);
    case ItemSupportType::HPRepair:
        return RepairHull(item, ship);
    case ItemSupportType::CoinGen:
        return MintCoins(item);
    // Nothing is committed for this type.
    case ItemSupportType::None:
        return;
    }
}
} // namespace gw
