/*
 * Keeps the meta gold in the preferences rather than in a member, so a change goes through
 * SetGold, which stores it and then tells the listeners. The page buttons ask CanSwitchTo first;
 * SwitchPage then shuts that gate until its tweens are done and FinishPageSwitch opens it again.
 * Pressing start sets _isLeaving, which is not cleared here, so page switches, settings and a
 * second start are refused until the game scene loads.
 */
#include "game/menu/MainMenuManager.h"

#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "game/config/WorldConfig.h"
#include "game/feedback/ConfirmPress.h"
#include "game/feedback/SettingsController.h"
#include "game/menu/ScrollSnap.h"
#include "game/menu/SkillTreeManager.h"
#include "game/menu/WorldUI.h"
#include "game/run/SceneNames.h"
#include "game/run/WorldManager.h"
#include "game/tutorial/FTUEManager.h"
#include "game/tutorial/FTUEMetaManager.h"

#include <fmt/format.h>

#include <limits>

namespace gw
{
namespace
{
constexpr float pageSwitchSeconds = 0.2f;
constexpr float shownTabScale = 1.05f;
} // namespace

void MainMenuManager::OnWake()
{
    ClaimInstance();
}

void MainMenuManager::OnStart()
{
    // Writes the stored amount back, which turns a negative one into 0. The menu has not
    // subscribed to the event yet, so the label is filled by a call of its own below.
    SetGold(Gold());
    SwitchBar->SetFillAmount(0);
    Run(SetSwitchBarPositionAfterFrame());
    UpdateGoldText(Gold());
    WorldManager::Instance()->currentRerollIndex = 0;
    UpdateTitle();
    OnGoldChanged.Subscribe(*this, &MainMenuManager::UpdateGoldText);

    if (!FTUEManager::Completed() && !DisableFTUE)
    {
        // The load waits for the end of the frame, in which the menu would flash up.
        MenuCanvas->SetEnabled(false);
        Scenes::Load(gameScene);
    }
}

void MainMenuManager::OnUpdate()
{
    constexpr int debugGold = 50;
    if (Input::KeyReleased('1'))
        AddGold(debugGold);
}

int MainMenuManager::Gold() const
{
    return Preferences::GetInt(GoldKey);
}

void MainMenuManager::SetGold(int gold)
{
    gold = std::max(gold, 0);
    // The amount must be stored before the event is raised: the skill tree's listener ignores the
    // number it is given and reads Gold() again to decide whether its button can be pressed.
    Preferences::SetInt(GoldKey, gold);
    Preferences::Flush();
    OnGoldChanged.Raise(gold);
}

void MainMenuManager::AddGold(int amount)
{
    // The old amount is lowered before the sum so that the sum cannot overflow. With 10 left below
    // the largest int and a gain of 50, it is first cut to 50 below, and the result is exactly the
    // largest int. The amount must not be negative.
    SetGold(std::min(Gold(), std::numeric_limits<int>::max() - amount) + amount);
}

void MainMenuManager::UpdateGoldText(int gold)
{
    GoldText->SetText(std::to_string(gold));
}

void MainMenuManager::UpdateTitle()
{
    const WorldManager &worlds = *WorldManager::Instance();
    TitleText->SetText(
        fmt::format("{} - {}", worlds.CurrentWorldIndex() + 1, worlds.CurrentWorld().worldName));
}

void MainMenuManager::UpdateMetaNotificationIcon()
{
    constexpr float seconds = 0.2f;
    Node &badge = *MetaButtonNotification;
    // A shrink that is still running would switch the badge off at its end, even if it has just
    // been shown again.
    tween::KillAll(badge);
    if (SkillTreeManager::Instance()->CanBuyNextUpgrade())
    {
        badge.SetActive(true);
        tween::ScaleFromTo(badge, 0, 1, seconds);
    }
    else
        tween::ScaleFromTo(badge, 1, 0, seconds).OnComplete([&badge] { badge.SetActive(false); });
}

Routine MainMenuManager::SetSwitchBarPositionAfterFrame()
{
    co_await NextFrame();
    MoveSwitchBarStartPosition();
    tween::Fill(*SwitchBar, 1, 0.2f);
    tween::Scale(*BattleIcon, shownTabScale, 0.4f);
    // A tree that is already bought out returns from EnableNextUpgrade before it updates the
    // badge, so this call covers that case.
    UpdateMetaNotificationIcon();
}

// The battle tab lies one tab to the right of the meta tab.
void MainMenuManager::MoveSwitchBarStartPosition()
{
    // With the meta tab at x 100 and 300 wide, the bar starts at 400, and a switch to the meta
    // page moves it by -300 onto 100.
    SwitchBar->Rect().SetAnchoredX(MetaButton->AnchoredPosition().x + MetaButton->Width());
}

void MainMenuManager::OnBattleButtonClicked()
{
    if (CanSwitchTo(false))
        SwitchPage(false);
}

void MainMenuManager::OnUpgradesButtonClicked()
{
    if (!CanSwitchTo(true))
        return;
    SwitchPage(true);
    Run(scrollSnap->ScrollAfterFrame());
}

bool MainMenuManager::CanSwitchTo(bool metaPage) const
{
    // The page that already shows is refused too, because the bar moves by a relative step and
    // would leave its tab.
    return _isItClickable && !_isLeaving && _isMetaPage != metaPage;
}

void MainMenuManager::SwitchPage(bool metaPage)
{
    _isItClickable = false;
    // Changes before the slide starts, so IsMetaPage() already names the page that is on its way
    // in.
    _isMetaPage = metaPage;
    UiRect &bar = SwitchBar->Rect();
    const float barStep = metaPage ? -MetaButton->Width() : MetaButton->Width();
    Sequence()
        .Append(
            tween::AnchoredMove(*MetaPage, metaPage ? metaPageTargetPos : metaPageStartPos, pageSwitchSeconds)
                .Eased(metaPage ? Ease::OutCubic : Ease::InCubic))
        .Join(tween::AnchoredMoveX(bar, bar.AnchoredPosition().x + barStep, pageSwitchSeconds))
        .OnComplete([this] { FinishPageSwitch(); });
    ConfirmPress();
}

void MainMenuManager::FinishPageSwitch()
{
    MetaIcon->SetLocalScale(_isMetaPage ? shownTabScale : 1);
    BattleIcon->SetLocalScale(_isMetaPage ? 1 : shownTabScale);
    _isItClickable = true;
    if (_isMetaPage)
        FTUEMetaManager::Phase2 = false;
    else
        FTUEMetaManager::Phase4 = false;
}

// Everything clears the screen while the view dives into the world's porthole.
void MainMenuManager::OnStartButtonClicked(Button &clickedButton)
{
    // Reads the old flag and sets it in one step, so only the first press gets past.
    if (std::exchange(_isLeaving, true))
        return;

    tween::LocalMove(*GoldText->GetNode().Parent(), {500, 0, 0}, 1);
    tween::Move(SettingsButton->GetNode(), {-500, 0, 0}, 1);
    tween::Scale(clickedButton.GetNode(), 0.0f, 0.2f);
    tween::LocalMove(*BottomPart, {0, -2500, 0}, 3);
    const WorldUI &card = *WorlUIsParent->Child(WorldManager::Instance()->CurrentWorldIndex()).Get<WorldUI>();
    tween::Fade(*card._worldNameText, 0, 1);
    tween::Fade(*card._worldNoText, 0, 1);
    tween::Scale(*WorldWindow, 4.0f, 0.6f);
    // The end of this half second zoom triggers the load, while the slower tweens above are still
    // under way.
    tween::Scale(*MainMenuBG, 10.0f, 0.5f).OnComplete([] { Scenes::Load(gameScene); });
    ConfirmPress();
}

void MainMenuManager::OnSettingsButtonClicked()
{
    if (_isLeaving)
        return;
    SettingsPanel->Get<SettingsController>()->Open();
    HapticsManager::PlayHaptic();
}
} // namespace gw
