/*
 * Builds one card per world at start, then moves the whole strip so that the card at
 * _currentSwipeIndex is in view. The same index picks the world in WorldManager and the card here,
 * so both lists must keep the same order.
 */
#include "game/menu/WorldSelectorUI.h"

#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/WorldUI.h"
#include "game/run/WorldManager.h"

namespace gw
{
void WorldSelectorUI::OnStart()
{
    const WorldManager &worlds = *WorldManager::Instance();
    for (int index = 0; index < std::ssize(worlds.allWorlds); ++index)
    {
        WorldUI &card = *_worldUIPrefab.Instantiate(&_worldUIParent->GetNode()).Get<WorldUI>();
        WorldUIs.push_back(card);
        card.Init(*worlds.allWorlds[index], index);
        if (worlds.IsWorldLocked(index))
            card.LockInstant();
        else
            card.Unlock(true);
    }
    _currentSwipeIndex = worlds.CurrentWorldIndex();
    _worldUIParent->SetAnchoredPosition(RestingPosition());
    MainMenuManager::Instance()->UpdateTitle();
}

void WorldSelectorUI::Swipe(bool right, bool instant)
{
    // A step past either end, or onto a world that may not be played, leaves index, strip and
    // current world unchanged.
    const int index = _currentSwipeIndex + (right ? 1 : -1);
    if (index < 0 || index >= std::ssize(WorldUIs) || !WorldManager::Instance()->MayPlay(index))
        return;

    _currentSwipeIndex = index;
    WorldManager::Instance()->SetCurrentWorld(index);
    _swipeTween.Kill();
    _swipeTween = tween::AnchoredMove(*_worldUIParent, RestingPosition(), instant ? 0 : 0.3f);
    MainMenuManager::Instance()->UpdateTitle();
}

Vec2 WorldSelectorUI::RestingPosition() const
{
    // The strip moves left as the index grows: with a width of 1000, index 2 rests at x = -2000.
    return {-_worldUIParent->Width() * float(_currentSwipeIndex), 0};
}
} // namespace gw
