#pragma once

#include "engine/core/Math.h"
#include "engine/motion/Tween.h"

#include <functional>

namespace gw
{
class Node;

// The visible transitions through which the phases of a run do their work.
class PhaseActions
{
public:
    using Callback = std::function<void()>;

    static inline const Vec3 BattleCamPos{0, 32.75f, -22};
    static constexpr float BattleCamSize = 27;
    static constexpr float BattleTweenDuration = 1;
    // From the ship to the camera of the close-up.
    static inline const Vec3 SeaportOffset{0, 32.75f, -0.5f};
    static constexpr float SeaportCamSize = 10;
    static constexpr float SeaportTweenDuration = 0.5f;

    // The camera, the radar and the power counter. A new camera move replaces a running one.
    static void ResetCamera();
    static void FocusSeaportCamera();
    static void OpenRadar();
    static void CloseRadar(bool instant);
    static void UpdateCurrentDamageText();

    // The bag. From the seaport's entry to the free offer it is "opening": nothing can be dragged or bought,
    // as that offer sweeps the tray.
    static void ExpectBagOpening();
    static void SeaportEnterSequence();
    static Routine SeaportEnterSequenceCR();
    static void AnimateGridAndOpenBag();
    static Routine DelayedCanvasEnable(float delay);
    static Tween ActivateBagManagementCanvas();
    static Routine DeactivateBagManagementCanvas(Callback onComplete = {});
    static bool IsBagOpening();
    // For a seaport that ends before its bag is open: no offer is rolled, but a ship still afloat gets the
    // shield refill the opening owed it; a sunk one keeps the shield it sank with.
    static void AbandonBagOpening();
    static void MakeGridsVisible();
    static void MakeGridsInvisible();
    static void MaxIconsOpen();
    static void MaxIconsClose();

    // The battle.
    static void ActivateBattlePhaseUI();
    static Routine DeActivateBattlePhaseUI(Callback onComplete = {});
    static void ProgressBarStartAnimation();
    static void ProgressBarHideAnimation();
    // Lets the next run slide the progress bar in again.
    static void ForgetProgressBar();
    static void SellItemsInTheContainer();
    static int GetItemSellPrice(const Node &item);
    static void UpdateGridCellSizeForCards();
    static void StartWaves();

    // The end of a world. Both lead to Continue, which records the prize for the menu to hand over.
    static Routine WorldEndDefeat();
    static Routine WorldEndVictory();

private:
    static inline Tween _rotationTween;
    static inline bool _progressBarStarted = false;
};
} // namespace gw
