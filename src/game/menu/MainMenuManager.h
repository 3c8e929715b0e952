#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Singleton.h"

namespace gw
{
class Button;
class Canvas;
class Image;
class Label;
class ScrollSnap;
class UiRect;
class WaveClearedUI;
class WorldSelectorUI;

// Runs one visit of the main menu: its two pages, the start of a run, and the meta gold that pays for the
// skill tree. A player who has not finished the tutorial is sent straight on to it.
class MainMenuManager final : public Singleton<MainMenuManager>
{
public:
    static constexpr const char *GoldKey = "GOLD_KEY";

    Ref<Canvas> MenuCanvas;
    // Its parent slides away when a run starts.
    Ref<Label> GoldText;
    Ref<Button> SettingsButton;
    Ref<Node> WorldWindow;
    Ref<Node> MetaIcon, BattleIcon;
    // Lights the tab of the page that shows.
    Ref<Image> SwitchBar;
    Ref<UiRect> MetaButton;
    // The badge that says a skill is affordable.
    Ref<Node> MetaButtonNotification;
    Ref<Label> TitleText;
    Ref<UiRect> MetaPage;
    Vec2 metaPageStartPos{-2000, 0};
    Vec2 metaPageTargetPos{0, 0};
    Ref<Node> MainMenuBG;
    Ref<Node> BottomPart;
    // Child n is the card of world n.
    Ref<Node> WorlUIsParent;
    Ref<Node> SettingsPanel;
    Ref<ScrollSnap> scrollSnap;
    Ref<gw::WorldSelectorUI> WorldSelectorUI;
    Ref<gw::WaveClearedUI> WaveClearedUI;
    // Neither hands over to the tutorial run nor shows the menu's own tutorial.
    bool DisableFTUE = false;

    Event<int> OnGoldChanged;

    // The rest of the menu binds itself to this.
    int ExecutionOrder() const override { return -10; }

    int Gold() const;
    // Stores and announces it; never below 0.
    void SetGold(int gold);
    // For a gain, which stops at the largest int.
    void AddGold(int amount);
    void UpdateGoldText(int gold);
    void UpdateMetaNotificationIcon();
    // Names the current world in the title.
    void UpdateTitle();

    bool IsMetaPage() const { return _isMetaPage; }
    void OnBattleButtonClicked();
    void OnUpgradesButtonClicked();
    void OnStartButtonClicked(Button &clickedButton);
    void OnSettingsButtonClicked();

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;

    Routine SetSwitchBarPositionAfterFrame();
    void MoveSwitchBarStartPosition();
    bool CanSwitchTo(bool metaPage) const;
    void SwitchPage(bool metaPage);
    void FinishPageSwitch();

    bool _isMetaPage = false;
    // No page switch is running.
    bool _isItClickable = true;
    // Start has been pressed, and nothing else counts any more.
    bool _isLeaving = false;
};
} // namespace gw
