#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/Template.h"

#include <vector>

namespace gw
{
class Image;
class ScrollSnap;
class SkillTreeUpgradeUI;
struct KZSkillTreeConfig;
struct SkillTreeEntry;

// The chain of permanent upgrades on the menu's meta page. It builds a node for each, offers the one after
// the last that was bought, and sells it for meta gold.
class SkillTreeManager final : public Singleton<SkillTreeManager>
{
public:
    KZSkillTreeConfig *skillTreeConfig = nullptr;
    Template upgradeUIPrefab;
    Ref<Node> upgradesContainer;
    float unlockFillDuration = 0.5f;
    float lockFadeDuration = 0.3f;
    // The looks of the node that can be bought, and of one that has been.
    Sprite OpenadBannerSprite, OpenadFrameSprite;
    Sprite TakenBannerSprite, TakenFrameSprite;
    Ref<ScrollSnap> _scrollSnap;

    static bool IsUnlocked(const SkillTreeEntry &entry);

    const std::vector<Ref<SkillTreeUpgradeUI>> &SpawnedUpgrades() const { return _spawnedUpgrades; }
    // The node that was opened last. There is none in a tree that was bought out before this visit.
    Ref<SkillTreeUpgradeUI> NextUpgradeUI() const { return _nextUpgradeUI; }
    bool CanBuyNextUpgrade() const;

    // The price, the upgrade and the purchase are stored in one frame, and so together. The animation
    // follows.
    void OnUpgradePurchased(SkillTreeUpgradeUI &nextUI);

private:
    void OnWake() override { ClaimInstance(); }
    void OnStart() override;

    void InitSkillTree();
    void PositionUpgradeUI(int index, SkillTreeUpgradeUI &currentUI) const;
    void EnableNextUpgrade();
    void ShowPurchase(SkillTreeUpgradeUI &node);
    static void SaveProgress(const SkillTreeUpgradeUI &ui);
    static void ChangeSpriteSmooth(Image &imageUI, Sprite newSprite);

    std::vector<Ref<SkillTreeUpgradeUI>> _spawnedUpgrades;
    // One past the last node that is bought.
    int _unlockedIndex = 0;
    Ref<SkillTreeUpgradeUI> _nextUpgradeUI;
};
} // namespace gw
