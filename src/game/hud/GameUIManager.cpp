/*
 * Decides which seaport buttons can be pressed, fills the price and bar texts, slides the settings
 * button and gold panel, and previews what a drop does to the ship's power. OnWake records the
 * rest positions that OnStart's first slide and all later ones return to. Button rules run down a
 * chain: MoveAndUpdateTexts writes the prices and calls UpdateButtonsInteractable, which hands a
 * verdict for each button to SetButtonsInteractable. Power is summed afresh from the current
 * grid's items, so the methods that need a grid check for null first.
 */
#include "game/hud/GameUIManager.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/GroupAlpha.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/bag/BSGrid.h"
#include "game/bag/BSGridCell.h"
#include "game/bag/BSGridItem.h"
#include "game/bag/BSManager.h"
#include "game/config/WorldConfig.h"
#include "game/feedback/SettingsController.h"
#include "game/hud/ExtraGridController.h"
#include "game/hud/HealthBar.h"
#include "game/hud/ProgressBarController.h"
#include "game/progress/UnitManager.h"
#include "game/run/GameManager.h"
#include "game/run/PhaseActions.h"
#include "game/run/WorldManager.h"
#include "game/ship/PlayerShipController.h"
#include "game/tutorial/FTUEManager.h"

#include <algorithm>

namespace gw
{
namespace
{
constexpr float settingsButtonAwayX = -2000;
constexpr float settingsButtonSlideSeconds = 0.25f;

// Otherwise the tutorial drives the buttons and the gold panel.
bool TutorialLetsHudDecide()
{
    // An unfinished tutorial with no FTUEManager in the scene gives false, so the HUD then leaves
    // the buttons alone.
    if (FTUEManager::Completed())
        return true;
    const FTUEManager *tutorial = Scenes::Find<FTUEManager>();
    return tutorial && tutorial->DisableFTUE;
}

// Null before the run's first port.
const BSGrid *CurrentGrid()
{
    return BSManager::Instance()->currentGrid.Get();
}

bool CanAffordCell()
{
    // Gold equal to the price is enough: 10 gold buys a cell that costs 10.
    const GameManager &run = *GameManager::Instance();
    return run.InGameGold() >= run.GetCurrentGridCost();
}

bool CanAffordReroll()
{
    const GameManager &run = *GameManager::Instance();
    return run.InGameGold() >= run.GetCurrentRerollCost();
}

int PowerOf(const BSGridItem &item, int levelsUp = 0)
{
    // The extra levels affect only the lookup, not the item. A merge preview passes 1, so an item
    // at level 1 is read with the stats of level 2.
    return UnitManager::StatsOf(*item.ItemConfig, item.State->Level + levelsUp).Power;
}

int PowerOfAll(const auto &items)
{
    // Accepts both the grid's references and a vector of raw pointers. Each entry is dereferenced,
    // so none may be null; an empty list gives 0.
    int total = 0;
    for (const auto &item : items)
        total += PowerOf(*item);
    return total;
}

Vec3 WithX(Vec3 position, float x)
{
    return {x, position.y, position.z};
}
} // namespace

void GameUIManager::OnWake()
{
    // An object that fails to claim the instance stops here, with its rest positions still at
    // zero.
    if (!ClaimInstance())
        return;
    // These must be read before anything slides. Once OpenSettingsButton has moved the button and
    // the gold panel aside, their current positions are no longer the ones to return to.
    SettingsButtonTransformOrg = _settingsButton->GetNode().LocalPosition();
    MissileAttackButtonTransformOrg = _missileAttackButton->GetNode().LocalPosition();
    ProgressBarTransformOrg = ProgressBarController->GetNode().LocalPosition();
    _goldPanelRest = GoldPanel().LocalPosition();
}

void GameUIManager::OnStart()
{
    const WorldConfig &world = WorldManager::Instance()->CurrentWorld();
    VictoryPrizeText->SetText(std::to_string(world.WorldVictoryPrize));
    DefeatPrizeText->SetText(std::to_string(world.WorldDefaetPrize));

    const ShipStats &ship = playerShip->currentShipType->stats;
    // Passing each maximum as the current value starts both pairs of bars full.
    UpdateHealthBar(float(ship.MaxHP));
    UpdateShieldBar(float(ship.ShieldCapacity));
    OpenSettingsButton();
    MoveAndUpdateTexts();
}

Node &GameUIManager::GoldPanel() const
{
    return *InGameGoldText->GetNode().Parent();
}

void GameUIManager::UpdateButtonsInteractable()
{
    // While the tutorial drives, the two remembered grid flags are not refreshed either.
    if (!TutorialLetsHudDecide())
        return;

    const BSGrid *grid = CurrentGrid();
    // Without a grid the flags keep their last values. Before the first port both are false, so
    // buying a cell is off, while a reroll depends on gold alone.
    if (grid)
    {
        isUnlockingGrid = grid->IsUnlocking();
        // A slot in Cells may be null, so it is tested before its content is.
        _hasLockedCell = std::ranges::any_of(
            grid->Cells, [](const auto &cell) { return cell && cell->Is(CellContentType::Locked); });
    }
    // A purchase needs the gold and a grid that is not unlocking, and a cell also needs a locked
    // one left to buy. With 10 gold, a cell at 8 and a reroll at 12, only the cell can be on.
    SetButtonsInteractable(*BuyGridButton, CanAffordCell() && !isUnlockingGrid && _hasLockedCell);
    SetButtonsInteractable(*RerollButton, CanAffordReroll() && !isUnlockingGrid);
    // Gold plays no part in starting the battle, but an empty bag keeps the button off.
    SetButtonsInteractable(*BattleButton, grid && !grid->Items.empty() && !isUnlockingGrid);
}

void GameUIManager::SetButtonsInteractable(Button &button, bool interactable)
{
    constexpr float disabledFaceAlpha = 200.0f / 255;
    constexpr float disabledGroupAlpha = 0.3f;

    // The button is recognised by its address. Testing the opening bag here, not in the callers,
    // makes the rule hold for both methods that switch the purchases on; the battle button is
    // exempt.
    const bool isPurchase = BuyGridButton == &button || RerollButton == &button;
    if (isPurchase && PhaseActions::IsBagOpening())
        interactable = false;

    button.SetInteractable(interactable);
    // Face and group are both optional, and a button dims whichever of them it has.
    if (button.Face)
        button.Face->SetAlpha(interactable ? 1 : disabledFaceAlpha);
    if (GroupAlpha *group = button.GetNode().GetInChildren<GroupAlpha>())
        group->SetAlpha(interactable ? 1 : disabledGroupAlpha);
}

// In the tutorial a purchase out of turn could take away the very item or cell that a step waits for.
void GameUIManager::AfterPurchaseButtonAction()
{
    if (!BSManager::Instance()->Mod.BSCanvas->IsActive() || !TutorialLetsHudDecide())
        return;
    SetButtonsInteractable(*BuyGridButton, CanAffordCell());
    SetButtonsInteractable(*RerollButton, CanAffordReroll());
}

void GameUIManager::MoveAndUpdateTexts()
{
    // The panel is only switched on here. During the tutorial it keeps whatever state it was
    // given.
    if (TutorialLetsHudDecide())
        GoldPanel().SetActive(true);
    const GameManager &run = *GameManager::Instance();
    RerollCostText->SetText(std::to_string(run.GetCurrentRerollCost()));
    BuyGridCostText->SetText(std::to_string(run.GetCurrentGridCost()));
    UpdateButtonsInteractable();
}

void GameUIManager::UpdateHealthBar(float currentHealth)
{
    // The bag and the battle panel each have a bar, and both are written so that they agree when
    // one replaces the other.
    for (const Ref<HealthBar> &bar : {healthBarBag, healthBarBattle})
        bar->RefreshHealthBarWithCurrentHP(currentHealth, float(playerShip->currentShipType->stats.MaxHP));
}

void GameUIManager::UpdateShieldBar(float currentShield)
{
    for (const Ref<HealthBar> &bar : {shieldBarBag, shieldBarBattle})
        bar->RefreshHealthBarWithCurrentHP(currentShield,
                                           float(playerShip->currentShipType->stats.ShieldCapacity));
}

void GameUIManager::OpenSettingsButton()
{
    Node &button = _settingsButton->GetNode();
    // A slide-out still under way would pull against this one, and its completion would hide the
    // button again.
    tween::KillAll(button);
    button.SetLocalPosition(WithX(SettingsButtonTransformOrg, settingsButtonAwayX));
    tween::LocalMove(button, SettingsButtonTransformOrg, settingsButtonSlideSeconds).Eased(Ease::OutCubic);
    // The slide is set up even if the tutorial keeps the button hidden, so it rests in the right
    // place when shown later.
    button.SetActive(TutorialLetsHudDecide());

    constexpr float goldPanelAwayX = 600;
    Node &gold = GoldPanel();
    tween::KillAll(gold);
    gold.SetLocalPosition(WithX(_goldPanelRest, goldPanelAwayX));
    tween::LocalMove(gold, _goldPanelRest, 0.5f);
}

void GameUIManager::CloseSettingsButton()
{
    Node &button = _settingsButton->GetNode();
    // Stops a slide-in that has not finished, so that only the outward move acts on the button.
    tween::KillAll(button);
    tween::LocalMove(button, WithX(SettingsButtonTransformOrg, settingsButtonAwayX),
                     settingsButtonSlideSeconds)
        .Eased(Ease::InCubic)
        .OnComplete([&button, rest = SettingsButtonTransformOrg] {
            // Hidden before it is put back, so the jump to the rest position is not seen.
            button.SetActive(false);
            button.SetLocalPosition(rest);
        });
}

void GameUIManager::OnSettingsButtonClicked()
{
    settingsPanel->Get<SettingsController>()->Open();
}

void GameUIManager::PlayExtraGridAnimation()
{
    const WorldManager &worlds = *WorldManager::Instance();
    // The list holds wave indexes. With 2 and 5 in it, index 5 counts once and shows the
    // announcement; a repeated entry changes nothing.
    if (std::ranges::count(worlds.CurrentWorld().atWhichWaveGridX2, worlds.CurrentWaveIndex()) > 0)
        ExtraGridController->GetNode().SetActive(true);
}

void GameUIManager::CalculateGridDamageAverage(const BSGridItem *)
{
    // The total is rebuilt from all items, which is why the parameter goes unused. Without a grid
    // the ship keeps its last power.
    if (const BSGrid *grid = CurrentGrid())
        playerShip->SetCurrentTotalPower(PowerOfAll(grid->Items));
}

void GameUIManager::UpdateDamageWithoutMergeAndReplace(const BSGridItem &newItem)
{
    ForgetPowerWithoutGrid();
    // An item that is already in the bag opens no preview here, and one that is showing is left as
    // it was.
    if (!newItem.IsInBag())
        PreviewDifference(PowerOf(newItem), 0);
}

void GameUIManager::UpdateDamageWithReplace(const BSGridItem &newItem,
                                            const std::vector<BSGridItem *> &oldItems)
{
    ForgetPowerWithoutGrid();
    // An item of power 30 over two of 10 and 12 previews 30 - 22 = 8.
    PreviewDifference(PowerOf(newItem), PowerOfAll(oldItems));
}

void GameUIManager::UpdateDamageWithMerge(const BSGridItem &newItem, const BSGridItem *oldItem)
{
    ForgetPowerWithoutGrid();
    // Compares the dragged item one level up with the item it would merge into. If that next level
    // has power 25 and the old item 10, the preview is 15. A target that is null or outside the
    // bag shows nothing.
    if (oldItem && oldItem->IsInBag())
        PreviewDifference(PowerOf(newItem, 1), PowerOf(*oldItem));
}

void GameUIManager::ForgetPowerWithoutGrid()
{
    if (!CurrentGrid())
        playerShip->SetCurrentTotalPower(0);
}

void GameUIManager::PreviewDifference(int newPower, int oldPower)
{
    OpenDifferenceTextAndImage();
    currentTotalDamageDifferenceText->SetText(
        std::to_string(CalculateTotalDamageDifference(newPower, oldPower)));
}

int GameUIManager::CalculateTotalDamageDifference(int newItemDamage, int oldItemDamage)
{
    constexpr Color gain{0, 1, 0, 1}, loss{1, 0, 0, 1}, even{0.5f, 0.5f, 0.5f, 1};
    // The sign and the colours of the last preview stay as they were in this case.
    if (!CurrentGrid())
        return 0;

    const int difference = newItemDamage - oldItemDamage;
    const Color color = difference > 0 ? gain : difference < 0 ? loss : even;
    Image &sign = *currentTotalDamageDifferenceImage;
    // Power 12 in place of 20 gives -8, in red with the negative sprite. An even swap hides the
    // sign and turns the text grey.
    sign.GetNode().SetActive(difference != 0);
    sign.SetSprite(difference < 0 ? NegativeTotalDamageDifferenceSprite
                                  : PositiveTotalDamageDifferenceSprite);
    sign.SetColor(color);
    currentTotalDamageDifferenceText->SetColor(color);
    return difference;
}

void GameUIManager::OpenDifferenceTextAndImage()
{
    // The whole panel is switched, apart from the image's own active flag, which an even
    // difference turns off.
    currentTotalDamageDifferenceImage->GetNode().Parent()->SetActive(true);
}

void GameUIManager::CloseDifferenceTextAndImage()
{
    currentTotalDamageDifferenceImage->GetNode().Parent()->SetActive(false);
}
} // namespace gw
