/*
 * Ends a run in defeat or victory. Both phases first clear the screen through CloseTheRun, then
 * hand over to an end routine that runs on the game manager. Defeat also hides the bag, shows its
 * own panel and reports the result from here.
 */
#include "game/run/EndPhases.h"

#include "engine/storage/Preferences.h"
#include "game/bag/BSManager.h"
#include "game/config/WorldConfig.h"
#include "game/enemies/EnemyController.h"
#include "game/feedback/SoundManager.h"
#include "game/hud/GameUIManager.h"
#include "game/hud/WaveTextController.h"
#include "game/run/GameManager.h"
#include "game/run/PhaseActions.h"
#include "game/run/PublisherReports.h"
#include "game/run/WorldManager.h"

namespace gw
{
namespace
{
// Clears the screen for the end card.
void CloseTheRun()
{
    GameUIManager &hud = *GameUIManager::Instance();
    PhaseActions::ProgressBarHideAnimation();
    hud.GoldPanel().SetActive(false);
    hud.CloseSettingsButton();
    hud.BossWaveText->SetActive(false);
    hud.WaveTextController->GetNode().SetActive(false);
    Preferences::Flush();
    // The shared list is swapped for an empty one before the loop, so a change to it while enemies
    // are being switched off cannot disturb the iteration.
    for (const Ref<EnemyController> &enemy : std::exchange(WorldManager::Instance()->AllEnemiesAlive(), {}))
        if (enemy)
            enemy->GetNode().SetActive(false);
    PhaseActions::CloseRadar(true);
}
} // namespace

void LosePhase::EnterPhase()
{
    WorldManager &worlds = *WorldManager::Instance();
    CloseTheRun();
    // A late shell can sink the ship in port.
    BSManager::Instance()->Mod.BSCanvas->SetActive(false);
    gameManager->Run(PhaseActions::WorldEndDefeat());
    GameUIManager::Instance()->DefeatUI->SetActive(true);
    SoundManager::Play("Defeat");
    // A defeat reports the wave that was last started, which need not have been cleared.
    PublisherReports::GameFinished(false, 0, worlds.CurrentWorld().worldIndex, worlds.LastStartedWaveIndex());
}

void LosePhase::ExitPhase()
{
    WorldManager::Instance()->AllEnemiesAlive().clear();
    GameUIManager::Instance()->DefeatUI->SetActive(false);
}

void WinPhase::EnterPhase()
{
    CloseTheRun();
    gameManager->Run(PhaseActions::WorldEndVictory());
    SoundManager::Play("Victory");
}

void WinPhase::ExitPhase()
{
    WorldManager::Instance()->AllEnemiesAlive().clear();
}
} // namespace gw
