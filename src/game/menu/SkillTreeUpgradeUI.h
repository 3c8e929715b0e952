#pragma once

#include "engine/assets/Sprite.h"
#include "engine/motion/Tween.h"
#include "engine/ui/UiRect.h"

namespace gw
{
class Button;
class Image;
class Label;
struct SkillTreeEntry;

// One skill of the tree: a medallion, a banner that says what it does, and a button that buys it. It is built
// looking locked; the tree opens it when its turn comes, and unlocks it when it is bought.
class SkillTreeUpgradeUI final : public UiComponent
{
public:
    Ref<Image> _centerIcon, _lockIcon, _checkmarkIcon;
    Ref<Image> _centerFill, _lineFill, _centerOuterFill;
    Ref<Label> _upgradePriceText, _upgradeTitleText, _upgradeInfoText;
    Ref<Image> _upgradeIcon;
    // Its child "FreeText" stands in for the price on the first skill.
    Ref<Button> _upgradeButton;
    // The hint that the open skill is affordable.
    Ref<Image> _nextTextInformationImage;
    // The glow of the open skill.
    Ref<Image> GrowFrame, GrowBanner;
    Ref<Image> Banner, Frame;
    // The step from the node before.
    float _nextUpgradeYOffset = -22;
    Color _textUnlockedColor = Color::Hex(0xffeb04);
    Color _textUnlockedColor2 = Color::Hex(0xffeb04);
    Sprite _unlockedUpgradeIconSprite;
    // The centre icon of an open or bought skill.
    Sprite UnlockedSprite;

    const SkillTreeEntry &Entry() const { return *_entry; }

    void Init(const SkillTreeEntry &entry);
    // Not bought yet, and the gold covers its price.
    bool CanBeBought() const;
    void UpdateButtonInteractability();
    // Gold runs down the line and fills the medallion, and the lock gives way to a check mark.
    void Unlock(float fillDuration, float lockFadeDuration, bool instant, Tween::Callback onComplete = {});
    void ApplyUnlockedVisuals();
    void KillTweens() { _unlockSequence.Kill(); }

private:
    void OnDestroy() override { KillTweens(); }

    const SkillTreeEntry *_entry = nullptr;
    Tween _unlockSequence;
};
} // namespace gw
