/*
 * Chooses the next move from what is on the screen at that moment, and makes it through the
 * pointer. Act tries the settings panel, then the menu, then the run, and waits when none offers a
 * move; PlayUntil repeats it until a condition holds. In a run the tutorial comes before the bag,
 * and the bag is worked on move by move until Outfit finds nothing more, after which the battle
 * button is pressed. The policy decides which moves Outfit may use and whether skills are bought.
 */
#include "playtest/Player.h"

#include "engine/core/Clock.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "game/bag/BSGrid.h"
#include "game/bag/BSGridItem.h"
#include "game/config/ItemConfig.h"
#include "game/hud/GameUIManager.h"
#include "game/menu/MainMenuManager.h"
#include "game/run/GameManager.h"
#include "game/run/WorldManager.h"
#include "game/tutorial/FTUEManager.h"
#include "game/tutorial/FTUEMetaManager.h"
#include "playtest/Screen.h"

namespace gw::playtest
{
namespace
{
constexpr float glanceSeconds = 0.6f;
}

void Player::Act()
{
    // The order matters, since an open settings panel freezes what lies behind it. The checks on
    // the menu and the grid keep the later steps from using managers that are not there.
    const bool acted =
        CloseSettings() || (MainMenuManager::Instance() && ActInMenu()) || (screen::Grid() && ActInRun());
    if (!acted)
        _session.Wait(glanceSeconds);
}

void Player::PlayUntil(const std::function<bool()> &done)
{
    constexpr double patienceSeconds = 240;
    std::string place;
    double since = 0;
    // The condition is tested before each move, so nothing is pressed once it holds.
    for (_session.Step(); !done(); Act())
    {
        // Each change of whereabouts starts the patience afresh. A place reached at second 100 is
        // given up after second 340, however many moves were made in it.
        if (const std::string now = screen::Whereabouts(); std::exchange(place, now) != now)
            since = Clock::RealNow();
        if (Clock::RealNow() - since > patienceSeconds)
            throw Stall("stuck in " + place);
    }
}

bool Player::Press(const Button *button)
{
    // Takes null, so callers can pass on a search that found nothing.
    if (!button || !screen::CanPress(*button))
        return false;
    _session.Tap(ScreenPointOf(button->GetNode()));
    _session.Wait(glanceSeconds);
    return true;
}

bool Player::CloseSettings()
{
    // Only the open panel freezes the game.
    const Node *close = Clock::TimeScale() == 0 ? Scenes::FindNode("Close") : nullptr;
    return close && Press(close->Get<Button>());
}

bool Player::ActInMenu()
{
    const MainMenuManager &menu = *MainMenuManager::Instance();
    const FTUEMetaManager &buttons = *Scenes::Find<FTUEMetaManager>();
    const bool buysSkills = _policy != Policy::Careless;
    // One skill is bought per call, and when nothing under the page can be pressed, the battle
    // button leaves it. A careless player buys only when tutorial phase 3 demands it.
    if (menu.IsMetaPage())
        return ((buysSkills || FTUEMetaManager::Phase3) &&
                Press(screen::PressableUnder(menu.MetaPage->GetNode()))) ||
               Press(buttons.BattleButton.Get());
    if (FTUEMetaManager::Phase2 || (buysSkills && menu.MetaButtonNotification->IsActive()))
        return Press(buttons.MetaButton.Get());
    return Press(buttons.StartButton.Get());
}

bool Player::ActInRun()
{
    const GameManager &run = *GameManager::Instance();
    if (run.HasEnded())
        return Press(run.NewItemTapButton.Get()) ||
               Press(screen::PressableUnder(*GameUIManager::Instance()->VictoryUI));
    if (FTUEManager::FTUEActive)
        return FollowTutorial();
    if (!screen::IsBagOpen())
        return false;
    // The offer may only just have begun to slide in.
    _session.Wait(glanceSeconds);
    // Outfit makes one move and returns true, so the battle starts only after a call in which it
    // had none left.
    return Outfit() || Press(GameUIManager::Instance()->BattleButton.Get());
}

bool Player::FollowTutorial()
{
    const GameUIManager &hud = *GameUIManager::Instance();
    if (FTUEManager::Phase1 || FTUEManager::Phase5)
        return DragOffer("Cannon", {1, 3});
    if (FTUEManager::Phase2)
        return DragOffer("Machine Gun", {1, 2});
    if (FTUEManager::Phase3 || FTUEManager::Phase6)
        return Press(hud.BattleButton.Get());
    if (FTUEManager::Phase7)
        return Press(hud.BuyGridButton.Get());
    if (FTUEManager::Phase9)
    {
        _session.Wait(glanceSeconds);
        _session.Tap(screen::CellPoint({0, 1}));
        return true;
    }
    // In any other phase there is only the continue button to press; if it cannot be pressed, Act
    // waits.
    return Press(Scenes::Find<FTUEManager>()->HowToPlayContinueButton.Get());
}

bool Player::DragOffer(const std::string &itemName, Int2 cell)
{
    _session.Wait(glanceSeconds);
    // Stops at the first offer of that name that could be dragged, so no other is touched after
    // the tray has changed.
    return std::ranges::any_of(screen::TrayItems(), [&](BSGridItem *offer) {
        return offer->ItemConfig->itemName == itemName && _outfitter.MoveToCell(*offer, cell);
    });
}

// The quitter never wins the world it quits in, so the world it sails in tells it whether it has begun to
// quit.
Policy Player::PolicyHere() const
{
    // With quitsFrom at 2, worlds 0 and 1 are played carefully. At the default of 0 the test never
    // holds, and the player quits from the start.
    if (_policy == Policy::Quitter && WorldManager::Instance()->CurrentWorldIndex() < _quitsFrom)
        return Policy::Careful;
    return _policy;
}

bool Player::Outfit()
{
    // Comes before any policy, because in this mode the game is waiting for a cell to be picked.
    if (screen::Grid()->IsInUnlockMode())
    {
        _outfitter.PickLockedCell();
        return true;
    }
    const Policy policy = PolicyHere();
    if (policy == Policy::Careless)
        return _outfitter.PlaceWhatFits();
    // Once one item is on deck this stays false, which sends the caller on to the battle button.
    if (policy == Policy::Quitter)
        return screen::DeckItems().empty() && _outfitter.PlaceWhatFits();
    // Moves that cost nothing come first, then those that give up items, and gold is spent last.
    // Shop relies on this: an offer still waiting by then has found no place.
    return _outfitter.Merge() || _outfitter.UseCellKey() || _outfitter.PlaceWhatFits() ||
           (policy == Policy::Careful ? _outfitter.Repack() : _outfitter.Replace()) || _outfitter.Shop();
}
} // namespace gw::playtest
