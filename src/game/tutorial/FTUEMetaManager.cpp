/*
 * Runs the menu's tutorial as one coroutine that narrows the menu to a single useful button at a
 * time. Direct awaits GuideToButton for the two page changes and GuidePurchase for the skill, each
 * ending when outside code lowers the static flag. Completion is stored before the first step, and
 * the buttons are handed back after the last one.
 */
#include "game/tutorial/FTUEMetaManager.h"

#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/ScrollSnap.h"
#include "game/menu/SkillTreeManager.h"
#include "game/tutorial/ButtonGuidance.h"
#include "game/tutorial/FTUEManager.h"
#include "game/tutorial/Hand.h"
#include "toolkit/Extensions.h"

namespace gw
{
bool FTUEMetaManager::Completed()
{
    return Preferences::GetInt(CompletedKey) == 1;
}

void FTUEMetaManager::MarkCompleted()
{
    Preferences::SetInt(CompletedKey, 1);
}

void FTUEMetaManager::LowerFlags()
{
    Phase1 = Phase2 = Phase3 = Phase4 = false;
}

void FTUEMetaManager::OnWake()
{
    LowerFlags();
    // Marking it completed here, before OnStart checks, keeps Direct from running.
    if (MainMenuManager::Instance()->DisableFTUE)
        MarkCompleted();
}

void FTUEMetaManager::OnStart()
{
    Gold->SetActive(true);
    if (!Completed() && FTUEManager::Completed())
        Run(Direct());
}

void FTUEMetaManager::OnDestroy()
{
    LowerFlags();
}

Routine FTUEMetaManager::Direct()
{
    MarkCompleted();
    SettingsButton->SetActive(false);
    _clickBlocker->SetActive(true);
    // Phase1 is not raised in this class; if it is down, the routine goes straight on.
    co_await WaitUntil([] { return !Phase1; });

    StartButton->SetInteractable(false);
    BattleButton->SetInteractable(false);
    MetaButton->SetInteractable(true);
    // Lifted only after the buttons are set, so the first possible press is the intended one.
    _clickBlocker->SetActive(false);
    co_await GuideToButton(MetaButton, &Phase2, HandPrefab);

    MetaButton->SetInteractable(false);
    // The purchase step waits for a purchase, so it is left out when none can be made.
    if (SkillTreeManager::Instance()->CanBuyNextUpgrade())
        co_await GuidePurchase();

    BattleButton->SetInteractable(true);
    Extensions::SetVisibleWithAnimation(*MainMenuManager::Instance()->MetaButtonNotification, false, 0.2f);
    co_await GuideToButton(BattleButton, &Phase4, HandPrefab);

    SettingsButton->SetActive(true);
    MetaButton->SetInteractable(true);
    StartButton->SetInteractable(true);
}

// The page is laid out so that the hand, at its fixed place, points at the first buy button.
Routine FTUEMetaManager::GuidePurchase()
{
    Phase3 = true;
    ScrollSnap &snap = *MainMenuManager::Instance()->scrollSnap;
    const Ref<ScrollView> page = snap.scrollRect;
    // Scrolling would move the button away from under the hand; it is restored after the purchase.
    page->SetEnabled(false);
    // The player may have scrolled the button out of reach while the page slid in.
    Run(snap.ScrollAfterFrame());

    const Ref<Hand> hand = HandPrefab.Instantiate().Get<Hand>();
    hand->Init(*SkillTreeManager::Instance()->upgradesContainer->Parent());
    // Must follow Init, which moves the hand to a new parent and zeroes its local position.
    hand->Rect().SetAnchor(anchor::bottomRight);
    hand->Rect().SetPivot(anchor::bottomRight);
    hand->Rect().SetSize({230, 309});
    hand->Rect().SetAnchoredPosition({-108, 247});

    co_await WaitUntil([] { return !Phase3; });
    page->SetEnabled(true);
    hand->GetNode().Destroy();
}
} // namespace gw
