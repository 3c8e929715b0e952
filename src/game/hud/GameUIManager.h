#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Singleton.h"

#include <vector>

namespace gw
{
class BSGridItem;
class Button;
class ExtraGridController;
class HealthBar;
class Image;
class Label;
class PlayerShipController;
class ProgressBarController;
class WaveTextController;

// The game scene's interface. It decides which of the seaport's buttons may be pressed, keeps the bars, the
// prices and the bag's power up to date, and previews what a drop would do to that power. The phases reach
// the rest of the interface through its references.
class GameUIManager final : public Singleton<GameUIManager>
{
public:
    Ref<PlayerShipController> playerShip;

    // The battle panel.
    Ref<Node> BattlePhaseUI;
    Ref<HealthBar> healthBarBattle, shieldBarBattle;
    Ref<Label> currentTotalDamageTextBattleBar;
    Ref<Button> _missileAttackButton;

    // The bag canvas.
    Ref<HealthBar> healthBarBag, shieldBarBag;
    Ref<Label> currentTotalDamageTextBagBar;
    Ref<Label> RerollCostText, BuyGridCostText;
    Ref<Button> RerollButton, BuyGridButton, BattleButton;

    // The preview of a drop; the image's parent is its panel.
    Ref<Label> currentTotalDamageDifferenceText;
    Ref<Image> currentTotalDamageDifferenceImage;
    Sprite PositiveTotalDamageDifferenceSprite, NegativeTotalDamageDifferenceSprite;

    // The end screens. VictoryUI holds both cards and the Continue button; DefeatUI is the red overlay.
    Ref<Node> VictoryUI, DefeatUI;
    Ref<Node> VictoryObj, DefaetObj;
    Ref<Label> VictoryPrizeText, DefeatPrizeText;
    Ref<Node> VictoryParticlesParent;

    Ref<Node> BossWaveText;
    Ref<gw::ProgressBarController> ProgressBarController;
    Ref<gw::ExtraGridController> ExtraGridController;
    Ref<gw::WaveTextController> WaveTextController;
    // Its parent is the gold panel.
    Ref<Label> InGameGoldText;
    Ref<Node> settingsPanel;
    Ref<Button> _settingsButton;

    // The local positions at which the sliding elements rest.
    Vec3 MissileAttackButtonTransformOrg{0};
    Vec3 ProgressBarTransformOrg{0};
    Vec3 SettingsButtonTransformOrg{0};

    // Applies the rules of the seaport's three buttons, unless the tutorial is driving them.
    void UpdateButtonsInteractable();
    // The two purchases stay off while the bag is opening, as its free offer sweeps the tray.
    void SetButtonsInteractable(Button &button, bool interactable);
    // Follows a change of gold: the two purchases are open to whoever can pay, except in the tutorial.
    void AfterPurchaseButtonAction();
    // Writes the prices and applies the buttons' rules.
    void MoveAndUpdateTexts();

    void UpdateHealthBar(float currentHealth);
    void UpdateShieldBar(float currentShield);

    Node &GoldPanel() const;
    // Slides in the settings button and the gold panel.
    void OpenSettingsButton();
    void CloseSettingsButton();
    void OnSettingsButtonClicked();

    // Announces a double-cell wave, if this is one.
    void PlayExtraGridAnimation();

    // Gives the ship the summed power of everything on the grid, whichever item has changed.
    void CalculateGridDamageAverage(const BSGridItem *gridItem = nullptr);

    // How the power would change if the dragged item were dropped where it hovers.
    void UpdateDamageWithoutMergeAndReplace(const BSGridItem &newItem);
    void UpdateDamageWithReplace(const BSGridItem &newItem, const std::vector<BSGridItem *> &oldItems);
    void UpdateDamageWithMerge(const BSGridItem &newItem, const BSGridItem *oldItem);
    void OpenDifferenceTextAndImage();
    void CloseDifferenceTextAndImage();
    // Also gives the preview the sign and the colour of the difference.
    int CalculateTotalDamageDifference(int newItemDamage, int oldItemDamage);

private:
    void OnWake() override;
    void OnStart() override;

    void ForgetPowerWithoutGrid();
    void PreviewDifference(int newPower, int oldPower);

    // What was last seen of the grid.
    bool isUnlockingGrid = false;
    bool _hasLockedCell = false;
    Vec3 _goldPanelRest{0};
};
} // namespace gw
