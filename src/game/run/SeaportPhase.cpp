/*
 * Runs the stay at a port before a wave. Entering prepares the ship, camera and bag, spawns a
 * random port and starts a routine that waits for it; on arrival that routine starts the seaport's
 * opening sequence. Leaving stops the routine and sets up the coming wave, whose index must
 * already be current on entry, because it is reported and shown from WorldManager.
 */
#include "game/run/SeaportPhase.h"

#include "engine/core/Random.h"
#include "game/bag/BSGrid.h"
#include "game/bag/BSManager.h"
#include "game/config/WorldConfig.h"
#include "game/hud/ExtraGridController.h"
#include "game/hud/GameUIManager.h"
#include "game/hud/WaveTextController.h"
#include "game/navigation/GridManager.h"
#include "game/run/GameManager.h"
#include "game/run/PhaseActions.h"
#include "game/run/PublisherReports.h"
#include "game/run/WorldManager.h"
#include "game/sea/Port.h"
#include "game/ship/PlayerShipController.h"

namespace gw
{
void SeaportPhase::EnterPhase()
{
    PlayerShipController &ship = *gameManager->PlayerShip;
    ship.Init();
    PhaseActions::ExpectBagOpening();
    PhaseActions::UpdateCurrentDamageText();
    PhaseActions::ResetCamera();
    ship.StopSeaIdleMotion();
    _arrival = gameManager->Run(WaitUntilArrivingPort(SpawnPort()));
    DestroyItemProjectiles();

    const WorldManager &worlds = *WorldManager::Instance();
    PublisherReports::GameStarted(worlds.CurrentWorld().worldIndex, worlds.CurrentWaveIndex());
}

void SeaportPhase::ExitPhase()
{
    // Stopped first, or a port arriving late would still start the seaport's opening after the
    // phase has ended.
    _arrival.Stop();
    PhaseActions::AbandonBagOpening();

    GameUIManager &hud = *GameUIManager::Instance();
    WorldManager &worlds = *WorldManager::Instance();
    hud.ExtraGridController->GetNode().SetActive(false);
    hud.WaveTextController->GetNode().SetActive(true);
    hud.WaveTextController->InitWaveText(worlds.CurrentWaveIndex());
    // Counts the wave's enemies, the number that OnEnemyKilled divides by.
    worlds.PrepareWaveData();
    PhaseActions::OpenRadar();
    PhaseActions::UpdateCurrentDamageText();
    BSManager::Instance()->currentGrid->SetIsUnlocking(true);
}

Ref<Port> SeaportPhase::SpawnPort() const
{
    const std::vector<Template> &ports = WorldManager::Instance()->CurrentWorld().portsOfWorld;
    const Template port = ports.empty() ? Template() : ports[Random::Below(int(ports.size()))];
    if (!port)
        return nullptr;

    const Int2 cellsFromShip{-5, 15};
    const auto &grid = GridManager::Instance()->Grid();
    // Five cells to the side and 15 ahead: a ship in cell (10, 10) gets its port at (5, 25).
    const Int2 cell = grid.GetXZ(gameManager->PlayerShip->GetNode().Position()) + cellsFromShip;
    return port.Instantiate(grid.GetWorldPosition(cell.x, cell.y)).Get<Port>();
}

Routine SeaportPhase::WaitUntilArrivingPort(Ref<Port> port)
{
    // No port counts as arrived, so a world without ports still gets its seaport.
    co_await WaitUntil([&] { return !port || port->Arrived(); });
    DestroyItemProjectiles();
    GameUIManager::Instance()->PlayExtraGridAnimation();
    PhaseActions::SeaportEnterSequence();
}
} // namespace gw
