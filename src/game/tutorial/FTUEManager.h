#pragma once

#include "engine/core/Math.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <string>

namespace gw
{
class BSGridItem;
class Button;
class Label;
class LineView;
struct DragLesson;

// Directs the first run: packing two weapons, a battle, a merge, another battle, and buying a cell. A step
// raises its flag and waits until the game code that the step is about lowers it. Whatever a step does not
// offer is out of the player's reach.
class FTUEManager final : public Component
{
public:
    static constexpr const char *CompletedKey = "FTUECompleted";

    // The tutorial is running in this scene.
    static inline bool FTUEActive = false;
    // It waits for the cannon, the machine gun, the battle button and the end of the first wave.
    static inline bool Phase1 = false, Phase2 = false, Phase3 = false, Phase4 = false;
    // It waits for the merge, the battle button and the end of the second wave.
    static inline bool Phase5 = false, Phase6 = false, Phase67 = false;
    // It waits for the buy-cell button, shows the prompt, and waits for the tap on the cell.
    static inline bool Phase7 = false, Phase8 = false, Phase9 = false;
    // The placement of the highlight in a guided drag.
    static inline int PhaseNum = 0;

    static bool Completed();
    static void SetCompleted(bool completed);
    // As a colour tag wants it: "FFA600".
    static std::string ColorToHex(Color color);

    // The hand for buttons, and the one for items and cells.
    Template HandPrefab, HandRealPrefab;
    // Its parent is the plate that it stands on.
    Ref<Label> InfoText;
    Ref<LineView> LineRenderer;
    Ref<Node> HowToPlayPanel;
    Ref<Button> HowToPlayContinueButton;
    Ref<Node> HowToPlayContinueText;
    // The tutorial does not run, and the HUD keeps its buttons.
    bool DisableFTUE = false;
    // Over one cell, and over two that stand above each other.
    Ref<Node> _whiteHighlight1, _whiteHighlight2;

    // The HUD has set its buttons before the tutorial takes them over.
    int ExecutionOrder() const override { return 10; }

private:
    void OnWake() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    static void LowerFlags();
    Routine Direct();
    Routine ShowHowToPlay();
    Routine TeachDrag(const DragLesson *lesson);
    Routine OfferButton(Ref<Button> button, bool *flag, Template hand);
    Routine FightFirstWave();
    Routine FightSecondWave();
    Routine TeachBuyingCell();
    void Finish();

    void RestrictItems(BSGridItem *offered = nullptr);
    void ReleaseItems();
    void ApplyReach() const;

    void ShowPrompt(const std::string &text);
    void ShowHand(Vec3 position);
    void HideGuidance();
    void EnableHighlight(Node &highlight, int placement);
    void DisableHighlight();
    void ActivateLine(Vec3 origin);
    void DeactivateLine();
    void StretchLine();

    // While items are restricted only the offered one, if any, can be touched.
    bool _itemsRestricted = false;
    Ref<BSGridItem> _offeredItem;
    // The one of the seaport's buttons that can be pressed, if any.
    Ref<Button> _offeredButton;
    Tween _handTween;
    bool _lineActive = false;
    Ref<Node> _hand;
    Ref<Node> _currentHighlight;
};
} // namespace gw
