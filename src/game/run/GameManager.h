#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/Template.h"
#include "game/run/PhaseType.h"

#include <memory>
#include <string>

namespace gw
{
class BasePhase;
class Button;
class ItemInfoPanel;
class PlayerShipController;
class WaveClearedUI;

// Runs one attempt at a world, from the first port to victory or defeat. It switches the phases, keeps the
// run's gold and prices, answers the seaport's buttons, and hosts every routine that must end with the game
// scene.
class GameManager final : public Singleton<GameManager>
{
public:
    Ref<PlayerShipController> PlayerShip;
    // The parent of the battle cards, with a grid layout.
    Ref<Node> _containerRectTransform;
    Ref<Node> _NewItemPage;
    Ref<Node> NewItemContainer;
    Template _NewItemPrefab;
    Ref<Button> NewItemTapButton;
    // The three seas, of which a world shows one.
    Ref<Node> World1Start, World2Start, World3Start;
    // The one information panel that is open, if any.
    Ref<gw::ItemInfoPanel> ItemInfoPanel;
    Template CritTxt, LuckyTxt, BonusTxt;
    Ref<WaveClearedUI> _waveClearedUI;

    Event<PhaseType> OnPhaseChanged;
    Event<> MainMenuClickedEvent;

    // The HUD starts from the ship's stats, which the run's start sets.
    int ExecutionOrder() const override { return -10; }

    int InGameGold() const { return _inGameGold; }
    // Never below 0.
    void SetInGameGold(int gold);
    // What a flying coin does when it lands on the counter.
    static void CollectCoin();

    const std::shared_ptr<BasePhase> &CurrentPhase() const { return _currentPhase; }
    PhaseType CurrentPhaseType() const { return _currentPhaseType; }
    bool HasEnded() const
    {
        return _currentPhaseType == PhaseType::Win || _currentPhaseType == PhaseType::Lose;
    }
    // Does nothing for a phase of the current kind, or once the run has ended.
    void SwitchPhase(std::shared_ptr<BasePhase> newPhase);
    template <class Phase>
    void SwitchPhase()
    {
        SwitchPhase(std::make_shared<Phase>(*this));
    }

    int GetCurrentRerollCost() const;
    int GetCurrentGridCost() const;
    void RegisterRerollPurchase();
    void RegisterGridPurchase();
    int GetRerollPurchasesCount() const;
    int GetGridPurchasesCount() const;
    std::string RerollPurchaseKeyForCurrentWorld() const;
    std::string GridPurchaseKeyForCurrentWorld() const;
    void ResetRerollPurchasesForCurrentWorld();
    void ResetGridPurchasesForCurrentWorld();

    void OnRerollButtonClicked();
    void OnBuyGridButtonClicked();
    void OnBattleButtonClick();
    // Continue, on the end screen.
    void OnMainMenuClick();
    // Leaves the run without a prize.
    void OnMainMenuClicked();

    // The interface starts by itself, so there is nothing to do here.
    void UIStart() {}

    void WaveEndActions(int clearedWaveIndex);
    void GiveWaveReward(int goldRewardAmount);

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ShowSeaOfWorld(int worldIndex);
    void EndUnlockModeOnStrayPress();
    bool IsBagOpen() const;

    int _inGameGold = 0;
    std::shared_ptr<BasePhase> _currentPhase;
    PhaseType _currentPhaseType = PhaseType::Intro;
};
} // namespace gw
