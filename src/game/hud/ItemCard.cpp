/*
 * Runs an item's cooldown as a tween that fills the bar, punches the tile and raises
 * OnCooldownFinished. Init must come first, as it sets the duration, and FillLoop does not repeat
 * itself.
 */
#include "game/hud/ItemCard.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/config/ItemConfig.h"
#include "game/progress/UnitManager.h"
#include "game/weapons/ItemController.h"

namespace gw
{
namespace
{
constexpr float punchScale = 1.3f;
constexpr float halfPunchTime = 0.1f;
} // namespace

void ItemCard::Init(const ItemConfig &config, const ItemController &itemController)
{
    const int level = itemController.currentLevel;
    ItemIcon->SetSprite(config.iconsByLevel.at(level));
    ItemCoolDown = UnitManager::StatsOf(config, level).Cooldown;
    _fillBar->SetFillAmount(1);
    _fillBar->SetColor(Colors.at(level));
    _isFirstCycle = true;
}

void ItemCard::StartReloadLoop()
{
    if (_cycle.IsAlive())
        return;
    // The flag is cleared before the event is raised, so a listener that calls StartReloadLoop
    // from inside it gets a real fill and not a second instant cycle.
    if (std::exchange(_isFirstCycle, false))
        OnCooldownFinished.Raise();
    else
        _cycle = FillLoop();
}

Tween ItemCard::FillLoop()
{
    Node &card = GetNode();
    // Restored on a kill; otherwise a cycle stopped mid-punch would leave the tile enlarged and
    // the next would take that size as its rest.
    const Vec3 restScale = card.LocalScale();
    _fillBar->SetFillAmount(0);
    return Sequence()
        .Append(tween::Fill(*_fillBar, 1, ItemCoolDown))
        .Append(tween::Scale(card, restScale * punchScale, halfPunchTime))
        .Append(tween::Scale(card, restScale, halfPunchTime))
        .OnComplete([this] { OnCooldownFinished.Raise(); })
        .OnKill([&card, restScale] { card.SetLocalScale(restScale); });
}

void ItemCard::StopReloadLoop()
{
    _cycle.Kill();
}

void ItemCard::ResetAndRestartFill()
{
    StopReloadLoop();
    StartReloadLoop();
}
} // namespace gw
