/*
 * Fills in a world's card and switches it between locked and open. Both switches go through Show,
 * which puts lock and ship into a definite state before a fade starts.
 */
#include "game/menu/WorldUI.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "game/config/WorldConfig.h"

namespace gw
{
void WorldUI::Init(const WorldConfig &worlConfig, int waveConfigIndex)
{
    _worldConfigIndex = waveConfigIndex;
    _worldNoText->SetText("World " + std::to_string(waveConfigIndex + 1));
    _worldNameText->SetText(worlConfig.worldName);
    _worldImage->SetSprite(worlConfig.worldImage);
    _shipImage->SetSprite(worlConfig.worldShipImage);

    UiRect &rect = UiRect::Of(GetNode());
    rect.SetExtraSize(GetNode().GetInParents<Canvas>()->Rect().Size());
    rect.SetAnchoredPosition({0, 0});
}

void WorldUI::Unlock(bool instant)
{
    // A card that is open already gets no lock to lose.
    Show(!instant && _lockImage->GetNode().IsActive());
    if (instant)
        return;

    // Show has just made the ship opaque, so it is hidden again until the lock has faded; the two
    // fades take about a second together.
    _shipImage->SetAlpha(0);
    constexpr float fadeSeconds = 0.5f;
    tween::Fade(*_lockImage, 0, fadeSeconds).OnComplete([this] {
        _lockImage->GetNode().SetActive(false);
        tween::Fade(*_shipImage, 1, fadeSeconds);
    });
}

void WorldUI::LockInstant()
{
    Show(true);
}

void WorldUI::Show(bool locked)
{
    // Fades still running from an earlier unlock would otherwise keep changing the alphas set
    // below.
    tween::KillAll(*_lockImage);
    tween::KillAll(*_shipImage);
    _lockImage->SetAlpha(locked ? 1 : 0);
    _lockImage->GetNode().SetActive(locked);
    _shipImage->SetAlpha(locked ? 0 : 1);
    _shipImage->GetNode().SetActive(true);
}
} // namespace gw
