// The end screens, up to the press of Continue. The menu's PrizeCeremony takes over from there.
#include "game/run/PhaseActions.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/config/WorldConfig.h"
#include "game/hud/GameUIManager.h"
#include "game/hud/NewItem.h"
#include "game/run/GameManager.h"
#include "game/run/OwedPrize.h"
#include "game/run/WorldManager.h"

namespace gw
{
namespace
{
constexpr float cardSeconds = 1.4f;

GameUIManager &Hud()
{
    return *GameUIManager::Instance();
}

Button &ContinueButton()
{
    return *Hud().VictoryUI->GetInChildren<Button>(Search::All);
}

// With neither card showing yet, and no way on.
void OpenEndScreen()
{
    Hud().VictoryObj->SetLocalScale(0);
    Hud().DefaetObj->SetLocalScale(0);
    ContinueButton().GetNode().SetActive(false);
    Hud().VictoryUI->SetActive(true);
}

// Pops a card in, slightly too large, and lets it settle.
Sequence PopIn(Node &card)
{
    constexpr float overshoot = 1.2f;
    return Sequence()
        .Append(tween::Scale(card, overshoot, 0.3f).Eased(Ease::OutBack))
        .Append(tween::Scale(card, 1.0f, 0.15f).Eased(Ease::InOutSine));
}

Sequence Flash(Image &overlay)
{
    const Sequence flash;
    for (const float alpha : {1.0f, 0.0f, 1.0f, 0.0f, 0.5f})
        flash.Append(tween::Fade(overlay, alpha, 0.2f));
    return flash;
}

Routine ShowNewItemsUntilTapped(const WorldConfig *world)
{
    const GameManager &run = *GameManager::Instance();
    for (const ItemConfig *item : world->WorldEndUnlockItems)
        run._NewItemPrefab.Instantiate(run.NewItemContainer.Get()).Get<NewItem>()->Init(*item);
    run._NewItemPage->SetActive(true);
    co_await run.NewItemTapButton->Clicked();
    run._NewItemPage->SetActive(false);
}

// The prize is written down in the very call that leaves for the menu, and only once.
void OfferContinue(int prize, std::optional<int> nextWorld)
{
    Button &button = ContinueButton();
    button.GetNode().SetActive(true);
    tween::ScaleFromTo(button.GetNode(), 0, 1, 0.2f).Eased(Ease::InOutSine);

    Event<> &leaving = GameManager::Instance()->MainMenuClickedEvent;
    leaving.Subscribe(button, [&leaving, &button, prize, nextWorld] {
        leaving.Unsubscribe(button);
        OwedPrize::Record(prize, nextWorld);
    });
}
} // namespace

Routine PhaseActions::WorldEndDefeat()
{
    OpenEndScreen();
    Hud().DefeatUI->SetActive(true);
    // The card pops in while the overlay flashes.
    Flash(*Hud().DefeatUI->GetInChildren<Image>());
    PopIn(*Hud().DefaetObj);
    co_await WaitSeconds(cardSeconds);
    OfferContinue(WorldManager::Instance()->CurrentWorld().WorldDefaetPrize, std::nullopt);
}

Routine PhaseActions::WorldEndVictory()
{
    const WorldManager &worlds = *WorldManager::Instance();
    const WorldConfig &world = worlds.CurrentWorld();
    const int nextWorld = std::min(worlds.CurrentWorldIndex() + 1, int(worlds.allWorlds.size()) - 1);

    Hud().VictoryParticlesParent->SetActive(true);
    co_await WaitRealSeconds(1);
    OpenEndScreen();
    PopIn(*Hud().VictoryObj);
    co_await WaitSeconds(cardSeconds);

    if (!world.WorldEndUnlockItems.empty())
        co_await ShowNewItemsUntilTapped(&world);
    co_await WaitSeconds(0.5f);
    OfferContinue(world.WorldVictoryPrize, nextWorld);
}
} // namespace gw
