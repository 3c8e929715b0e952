// The transitions into and out of a battle: its panel, the progress bar, the sale of the tray and the cards.
#include "game/run/PhaseActions.h"

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiTweens.h"
#include "game/bag/BSGrid.h"
#include "game/bag/BSManager.h"
#include "game/config/ItemConfig.h"
#include "game/feedback/SoundManager.h"
#include "game/hud/GameUIManager.h"
#include "game/hud/ProgressBarController.h"
#include "game/hud/UIParticleController.h"
#include "game/run/GameManager.h"
#include "game/run/WorldManager.h"
#include "game/weapons/ItemController.h"

namespace gw
{
namespace
{
// An anchored height, not a distance: the panel starts here on its way in and ends here on its way
// out, whatever its resting place.
constexpr float panelAwayY = -950;
constexpr float progressBarAwayX = 400;
constexpr float progressBarSlideSeconds = 1;

// The progress bar's place, this far to the right of where it rests.
Vec3 ProgressBarPlace(const Node &bar, float offset)
{
    // Only x is tied to the stored resting place, so interrupted slides cannot add up to a drift.
    const Vec3 now = bar.LocalPosition();
    return {GameUIManager::Instance()->ProgressBarTransformOrg.x + offset, now.y, now.z};
}

int CardSize(int cards)
{
    struct Step
    {
        int upTo, size;
    };
    // The first step that reaches the count wins, so the limits must ascend: 5 cards pass over 4,
    // stop at 6 and get 130. Counts above 24 fall through to the formula.
    for (const Step step : {Step{4, 150}, {6, 130}, {12, 135}, {18, 110}, {24, 90}})
        if (cards <= step.upTo)
            return step.size;
    return std::clamp(120 - 2 * (cards - 12), 90, 120);
}
} // namespace

void PhaseActions::ActivateBattlePhaseUI()
{
    const GameUIManager &hud = *GameUIManager::Instance();
    Node &missileButton = hud._missileAttackButton->GetNode();
    missileButton.SetLocalPosition(hud.MissileAttackButtonTransformOrg - Vec3(500, 0, 0));
    tween::LocalMove(missileButton, hud.MissileAttackButtonTransformOrg, 0.3f).Eased(Ease::OutCubic);

    UiRect &panel = UiRect::Of(*hud.BattlePhaseUI);
    // The current height is taken as the rest, so the panel must stand there when this is called.
    // DeActivateBattlePhaseUI restores it after the slide out.
    const float restY = panel.AnchoredPosition().y;
    panel.SetAnchoredY(panelAwayY);
    hud.BattlePhaseUI->SetActive(true);
    tween::AnchoredMoveY(panel, restY, 0.5f).Eased(Ease::OutCubic);
}

Routine PhaseActions::DeActivateBattlePhaseUI(Callback onComplete)
{
    const Ref<UiRect> panel = UiRect::Of(*GameUIManager::Instance()->BattlePhaseUI);
    // A panel that is still sliding in must not mistake that place for its rest.
    tween::KillAll(panel->GetNode(), Finish::AtEnd);
    const float restY = panel->AnchoredPosition().y;
    co_await tween::AnchoredMoveY(*panel, panelAwayY, 0.4f).Eased(Ease::InCubic);

    // Hidden first, or the panel would show at its rest again. The callback comes last, so it
    // finds the panel hidden and ready for the next ActivateBattlePhaseUI.
    panel->GetNode().SetActive(false);
    panel->SetAnchoredY(restY);
    if (onComplete)
        onComplete();
}

void PhaseActions::ProgressBarStartAnimation()
{
    // Lets one slide in through until ForgetProgressBar clears the flag, so repeated calls do not
    // restart a bar that is already in place.
    if (std::exchange(_progressBarStarted, true))
        return;
    Node &bar = GameUIManager::Instance()->ProgressBarController->GetNode();
    bar.SetActive(true);
    // A hide still under way would go on pulling the bar away and switch it off at its end.
    tween::KillAll(bar);
    bar.SetLocalPosition(ProgressBarPlace(bar, progressBarAwayX));
    tween::LocalMove(bar, ProgressBarPlace(bar, 0), progressBarSlideSeconds)
        .Eased(Ease::OutCubic)
        .InRealTime();
}

void PhaseActions::ProgressBarHideAnimation()
{
    const Ref<ProgressBarController> controller = GameUIManager::Instance()->ProgressBarController;
    if (!controller || !controller->GetNode().IsActiveInScene())
        return;
    Node &bar = controller->GetNode();
    tween::KillAll(bar);
    tween::LocalMove(bar, ProgressBarPlace(bar, progressBarAwayX), progressBarSlideSeconds)
        .Eased(Ease::InCubic)
        .InRealTime()
        .OnComplete([&bar] { bar.SetActive(false); });
    // Cleared at the start of the slide out, not at its end, so a new ProgressBarStartAnimation
    // can take over at once.
    ForgetProgressBar();
}

void PhaseActions::ForgetProgressBar()
{
    _progressBarStarted = false;
}

// Adds up the prices of the tray's cards and hands the sum to the gold particles, with
// GameManager::CollectCoin as their hit callback. No coins are credited directly, and the cards
// stay in the tray.
void PhaseActions::SellItemsInTheContainer()
{
    const Node &tray = *BSManager::Instance()->Mod.ItemInventoryContainer;
    if (tray.ChildCount() == 0)
        return;
    int proceeds = 0;
    for (const Node *offer : tray.Children())
        proceeds += GetItemSellPrice(*offer);

    if (proceeds > 0)
        SoundManager::Play("CoinFly", 0.5f, 0, 0.1f);
    UIParticleController::Instance()->PlayUIParticle(UIParticleType::Gold,
                                                     {.amount = proceeds,
                                                      .spread = 100,
                                                      .spreadDuration = 0.3f,
                                                      .scaleOverride = 0.5f,
                                                      .screenPoint = Vec2(screenSize.x / 2, 120),
                                                      .particleHit = GameManager::CollectCoin});
}

// The level is a plain index into the price list, so level 0 reads the first price and a level
// past the end throws. The node must carry an ItemController.
int PhaseActions::GetItemSellPrice(const Node &item)
{
    const ItemController &unit = *item.Get<ItemController>();
    return unit.Config().sellPricesByLevel.at(unit.currentLevel);
}

// The count comes from the items on the current grid: 10 of them give a size of 135.
void PhaseActions::UpdateGridCellSizeForCards()
{
    const int cards = int(BSManager::Instance()->currentGrid->Items.size());
    GameManager::Instance()->_containerRectTransform->Get<GridLayout>()->SetCellSize(Vec2(CardSize(cards)));
}

void PhaseActions::StartWaves()
{
    WorldManager::Instance()->StartWave();
}
} // namespace gw
