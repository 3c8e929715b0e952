/*
 * Draws one node of the skill tree and tells whether it can be bought. Unlock only plays the
 * change of looks and stores nothing; SkillTreeManager saves the purchase before it calls this.
 */
#include "game/menu/SkillTreeUpgradeUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "game/config/KZSkillTreeConfig.h"
#include "game/feedback/SoundManager.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/SkillTreeManager.h"

namespace gw
{
void SkillTreeUpgradeUI::Init(const SkillTreeEntry &entry)
{
    // Only the address is kept, so the config's entry must stay where it is for as long as the
    // node is in use.
    _entry = &entry;
    UnlockedSprite = entry.CenterIconUnlocked;
    _centerIcon->SetSprite(entry.CenterIconLocked);
    _upgradePriceText->SetText(std::to_string(entry.UpgradePrice));
    _upgradeTitleText->SetText(entry.UpdateTıtleText);
    _upgradeInfoText->SetText(entry.UpgradeDescription);
    _upgradeButton->Clicked().Clear();
}

bool SkillTreeUpgradeUI::CanBeBought() const
{
    // Gold equal to the price is enough.
    return !SkillTreeManager::IsUnlocked(*_entry) &&
           MainMenuManager::Instance()->Gold() >= _entry->UpgradePrice;
}

void SkillTreeUpgradeUI::UpdateButtonInteractability()
{
    // The node may be asked before Init has given it an entry.
    if (!_entry || !_upgradeButton)
        return;
    constexpr Color tooDear{1, 0, 0, 1};
    const bool canBeBought = CanBeBought();
    _upgradeButton->SetInteractable(canBeBought);
    _upgradePriceText->SetColor(canBeBought ? colors::white : tooDear);
}

void SkillTreeUpgradeUI::Unlock(float fillDuration, float lockFadeDuration, bool instant,
                                Tween::Callback onComplete)
{
    KillTweens();
    if (instant)
        fillDuration = lockFadeDuration = 0;

    // Each share is a part of the whole fill time. With 0.5 seconds to fill and 0.3 for the lock,
    // the line takes 0.05, both centre fills 0.1 together and the lock 0.06, about 0.21 in all.
    const auto fill = [fillDuration](Image &image, float share) {
        return tween::Fill(image, 1, share * fillDuration).Eased(Ease::Linear);
    };
    _unlockSequence = Sequence()
                          .Append(fill(*_lineFill, 0.1f))
                          .Append(fill(*_centerFill, 0.2f))
                          .Join(fill(*_centerOuterFill, 0.2f))
                          .Append(tween::Tint(*_lockIcon, colors::white.WithAlpha(0), 0.2f * lockFadeDuration)
                                      .Eased(Ease::Linear))
                          .AppendCall([this] {
                              // This growth is a tween of its own, so the sequence completes
                              // without waiting for it.
                              _checkmarkIcon->GetNode().SetActive(true);
                              tween::Scale(_checkmarkIcon->GetNode(), 1.0f, 0.1f);
                          })
                          .OnComplete([this, onComplete] {
                              // The node takes its final looks before the callback, which may open
                              // the next node. An instant unlock passes no callback.
                              ApplyUnlockedVisuals();
                              if (onComplete)
                                  onComplete();
                          });
    SoundManager::Play("Select");
}

void SkillTreeUpgradeUI::ApplyUnlockedVisuals()
{
    _upgradeTitleText->SetColor(_textUnlockedColor);
    _upgradeInfoText->SetColor(_textUnlockedColor2);
    _upgradeIcon->SetSprite(_unlockedUpgradeIconSprite);
}
} // namespace gw
