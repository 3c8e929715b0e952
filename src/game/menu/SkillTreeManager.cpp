/*
 * Builds one node for each entry of the config, finds the last one bought and opens the node after
 * it. A purchase takes the gold, stores the node's key and applies the upgrade at once; the
 * animation follows, and its callback moves _unlockedIndex on and opens the next node. The
 * preferences decide what is bought, so a node counts as bought while its animation still plays.
 * The menu's instance must exist before OnStart runs here.
 */
#include "game/menu/SkillTreeManager.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/config/KZSkillTreeConfig.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/ScrollSnap.h"
#include "game/menu/SkillTreeUpgradeUI.h"
#include "game/progress/UnitManager.h"
#include "toolkit/Extensions.h"

namespace gw
{
namespace
{
// Entries store their own index, which starts at 0, so this value can match none of them.
constexpr int notBought = -1;

void FadeGlow(const SkillTreeUpgradeUI &node, float alpha)
{
    constexpr float seconds = 0.2f;
    tween::Fade(*node.GrowBanner, alpha, seconds);
    tween::Fade(*node.GrowFrame, alpha, seconds);
}

void PopButtonIn(Node &button, bool isFree)
{
    // For a free node only the child named FreeText stays visible; otherwise the children are left
    // as they are.
    if (isFree)
        for (Node *child : button.Children())
            child->SetActive(child->Name() == "FreeText");
    button.SetLocalScale(0);
    button.SetActive(true);
    Sequence()
        .Append(tween::Scale(button, 1.2f, 0.2f).Eased(Ease::OutBack))
        .Append(tween::Scale(button, 1.0f, 0.1f));
}
} // namespace

void SkillTreeManager::OnStart()
{
    InitSkillTree();
    // The new amount is not needed, as the node reads the stored gold itself. There is no next
    // node in a tree that was bought out before this visit.
    MainMenuManager::Instance()->OnGoldChanged.Subscribe(*this, [this](int) {
        if (_nextUpgradeUI)
            _nextUpgradeUI->UpdateButtonInteractability();
    });
}

bool SkillTreeManager::IsUnlocked(const SkillTreeEntry &entry)
{
    // Key and value are filled in by InitSkillTree, which must run first. Entry 3 is bought when
    // "MetaUI_3" holds 3.
    return Preferences::GetInt(entry.PlayerPrefsIntKey, notBought) == entry.PlayerPrefsIntValue;
}

bool SkillTreeManager::CanBuyNextUpgrade() const
{
    return _nextUpgradeUI && _nextUpgradeUI->CanBeBought();
}

void SkillTreeManager::InitSkillTree()
{
    _spawnedUpgrades.clear();
    _unlockedIndex = 0;
    for (int index = 0; index < std::ssize(skillTreeConfig->Entries); ++index)
    {
        SkillTreeEntry &entry = skillTreeConfig->Entries[index];
        // The key comes from the place in the config, so moving or inserting entries would hand a
        // stored purchase to a different upgrade. Adding at the end keeps the old ones in place.
        entry.PlayerPrefsIntKey = "MetaUI_" + std::to_string(index);
        entry.PlayerPrefsIntValue = index;
        if (!Preferences::Has(entry.PlayerPrefsIntKey))
            Preferences::SetInt(entry.PlayerPrefsIntKey, notBought);

        auto &node = *upgradeUIPrefab.Instantiate(upgradesContainer.Get()).Get<SkillTreeUpgradeUI>();
        node.Init(entry);
        _spawnedUpgrades.push_back(node);
        PositionUpgradeUI(index, node);
        if (IsUnlocked(entry))
        {
            node.Unlock(unlockFillDuration, lockFadeDuration, true);
            node.Frame->SetSprite(TakenFrameSprite);
            node.Banner->SetSprite(TakenBannerSprite);
            node._centerIcon->SetSprite(node.UnlockedSprite);
            // The highest bought index decides: with nodes 0 to 2 bought this ends at 3, the node
            // to open next.
            _unlockedIndex = index + 1;
        }
    }
    EnableNextUpgrade();
}

void SkillTreeManager::PositionUpgradeUI(int index, SkillTreeUpgradeUI &currentUI) const
{
    if (index == 0)
        return;
    const Vec2 previous = _spawnedUpgrades[index - 1]->Rect().AnchoredPosition();
    // Offsets add up along the chain, so nodes must be placed in order. A node with offset -250
    // after one at y -300 lands at -550.
    currentUI.Rect().SetAnchoredPosition(previous + Vec2(0, currentUI._nextUpgradeYOffset));
}

void SkillTreeManager::EnableNextUpgrade()
{
    // After the last purchase _nextUpgradeUI stays on that last node, which CanBeBought refuses
    // because it is already bought.
    if (_unlockedIndex >= std::ssize(_spawnedUpgrades))
        return;

    SkillTreeUpgradeUI &node = *_spawnedUpgrades[_unlockedIndex];
    // Must be set before the badge is updated at the end, which asks this node whether it can be
    // bought.
    _nextUpgradeUI = node;
    FadeGlow(node, 1);
    ChangeSpriteSmooth(*node.Frame, OpenadFrameSprite);
    ChangeSpriteSmooth(*node.Banner, OpenadBannerSprite);
    ChangeSpriteSmooth(*node._centerIcon, node.UnlockedSprite);
    PopButtonIn(node._upgradeButton->GetNode(), _unlockedIndex == 0);
    node.UpdateButtonInteractability();
    if (node.CanBeBought())
    {
        Node &hint = node._nextTextInformationImage->GetNode();
        hint.SetActive(true);
        tween::ScaleFromTo(hint, 0, 1, 0.3f);
    }
    // Clearing first keeps one click from buying twice. Nodes further down the chain have no
    // listener until they are opened here.
    node._upgradeButton->Clicked().Clear();
    node._upgradeButton->Clicked().Subscribe(*this, [this, &node] { OnUpgradePurchased(node); });
    MainMenuManager::Instance()->UpdateMetaNotificationIcon();
}

void SkillTreeManager::OnUpgradePurchased(SkillTreeUpgradeUI &nextUI)
{
    const SkillTreeEntry &entry = nextUI.Entry();
    // Catches a second click while the button is still shrinking away.
    if (IsUnlocked(entry))
        return;
    MainMenuManager &menu = *MainMenuManager::Instance();
    if (menu.Gold() < entry.UpgradePrice)
    {
        Log::Info("Not enough gold");
        return;
    }

    menu.SetGold(menu.Gold() - entry.UpgradePrice);
    SaveProgress(nextUI);
    ShowPurchase(nextUI);
    // The node sold is still the next one here, so the badge goes until the animation's callback
    // opens its successor.
    menu.UpdateMetaNotificationIcon();
    const MetaUpgrades &upgrade = entry.MetaUpgrades;
    UnitManager::Instance()->UpgradeUnitStat(upgrade, upgrade.otherCategorys, upgrade.TargetStat,
                                             upgrade.statMultiplier);
}

void SkillTreeManager::ShowPurchase(SkillTreeUpgradeUI &node)
{
    node._nextTextInformationImage->GetNode().SetActive(false);
    FadeGlow(node, 0);
    ChangeSpriteSmooth(*node.Frame, TakenFrameSprite);
    ChangeSpriteSmooth(*node.Banner, TakenBannerSprite);
    node.Unlock(unlockFillDuration, lockFadeDuration, false, [this] {
        ++_unlockedIndex;
        EnableNextUpgrade();
    });
    _scrollSnap->ScrollToEntry(node.Rect(), true);

    // It may still be popping in.
    Node &button = node._upgradeButton->GetNode();
    tween::KillAll(button);
    Extensions::SetVisibleWithAnimation(button, false, 0.2f);
}

void SkillTreeManager::SaveProgress(const SkillTreeUpgradeUI &ui)
{
    Preferences::SetInt(ui.Entry().PlayerPrefsIntKey, ui.Entry().PlayerPrefsIntValue);
    Preferences::Flush();
}

void SkillTreeManager::ChangeSpriteSmooth(Image &imageUI, Sprite newSprite)
{
    constexpr float seconds = 0.1f;
    // The sprite changes at the faintest moment, halfway through the 0.2 seconds, so the swap is
    // hardly seen.
    Sequence()
        .Append(tween::Fade(imageUI, 0.3f, seconds))
        .AppendCall([&imageUI, newSprite] { imageUI.SetSprite(newSprite); })
        .Append(tween::Fade(imageUI, 1, seconds));
}
} // namespace gw
