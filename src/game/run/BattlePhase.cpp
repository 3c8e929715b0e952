/*
 * Runs one wave, from the closing of the bag to the clearing away of its cards. EnterPhase and
 * ExitPhase do their immediate work, start a routine on the game manager and leave the rest to its
 * callback: BeginFighting sets the items fighting, StandDown undoes that. Each callback holds a
 * shared pointer to the phase, which keeps it alive after the manager has moved on to the next
 * one.
 */
#include "game/run/BattlePhase.h"

#include "engine/core/Log.h"
#include "game/bag/BSGrid.h"
#include "game/bag/BSGridItem.h"
#include "game/bag/BSManager.h"
#include "game/config/ItemConfig.h"
#include "game/hud/GameUIManager.h"
#include "game/hud/ItemCard.h"
#include "game/hud/ProgressBarController.h"
#include "game/run/GameManager.h"
#include "game/run/PhaseActions.h"
#include "game/run/WorldManager.h"
#include "game/ship/PlayerShipController.h"
#include "game/weapons/ItemController.h"

namespace gw
{
void BattlePhase::EnterPhase()
{
    // The closing routine started below destroys whatever is left in the tray, so the sale has to
    // come first.
    PhaseActions::SellItemsInTheContainer();
    PhaseActions::MakeGridsInvisible();
    PhaseActions::ProgressBarStartAnimation();
    gameManager->Run(
        PhaseActions::DeactivateBagManagementCanvas([self = Shared()] { self->BeginFighting(); }));
}

void BattlePhase::ExitPhase()
{
    GameUIManager::Instance()->ProgressBarController->OnWaveCompleted();
    gameManager->Run(PhaseActions::DeActivateBattlePhaseUI([self = Shared()] { self->StandDown(); }));
    WorldManager::Instance()->ReleaseEnemyCells();
    // The shots go at once, while the units and cards wait until the routine above calls
    // StandDown.
    DestroyItemProjectiles();
}

void BattlePhase::BeginFighting()
{
    // The run can be lost while the bag is still closing.
    if (gameManager->CurrentPhase().get() != this)
        return;
    PhaseActions::ResetCamera();
    PhaseActions::StartWaves();
    PhaseActions::ActivateBattlePhaseUI();
    gameManager->PlayerShip->StartSeaIdleMotion();
    SpawnBattleUnits();
}

void BattlePhase::SpawnBattleUnits()
{
    PhaseActions::UpdateGridCellSizeForCards();
    for (const Ref<BSGridItem> &item : BSManager::Instance()->currentGrid->Items)
    {
        ItemController &unit = *item->ItemController;
        _controllers.push_back(unit);

        const ItemConfig &config = unit.Config();
        ItemCard &card =
            *config.ItemCard.Instantiate(gameManager->_containerRectTransform.Get()).Get<ItemCard>();
        card.Init(config, unit);
        _battleCards.push_back(card);

        unit.Init(config, card);
        unit.EnterBattle();
    }
    PhaseActions::MaxIconsClose();
}

void BattlePhase::StandDown()
{
    gameManager->PlayerShip->StopSeaIdleMotion();
    // The exchange empties the member before the loop, so a second call would find nothing to end.
    // If the run was lost before BeginFighting got going, both lists are empty.
    for (const Ref<ItemController> &unit : std::exchange(_controllers, {}))
        if (unit)
            unit->ExitBattle();
    for (const Ref<ItemCard> &card : std::exchange(_battleCards, {}))
        if (card)
            card->GetNode().Destroy();
    for (const Ref<BSGridItem> &item : BSManager::Instance()->currentGrid->Items)
        item->ItemController->ItemVisual->SetActive(true);
    Log::Info("BattlePhase exiting, cleaned up all battle units & UI.");
}
} // namespace gw
