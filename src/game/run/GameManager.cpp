/*
 * Drives one run from its reset in OnStart through its phases, with SwitchPhase as the gate that
 * lets nothing follow a win or a loss. All changes of gold go through SetInGameGold, which also
 * refreshes the counter and the purchase buttons. Prices are not stored: they are worked out on
 * demand from the world's base price and the number of purchases, which is kept in Preferences, so
 * registering a purchase raises the next price. Cleared waves arrive through WorldManager's event
 * and are answered in WaveEndActions.
 */
#include "game/run/GameManager.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "game/bag/BSGrid.h"
#include "game/bag/BSGridCell.h"
#include "game/bag/BSGridItem.h"
#include "game/bag/BSManager.h"
#include "game/config/ItemConfig.h"
#include "game/config/WorldConfig.h"
#include "game/feedback/ConfirmPress.h"
#include "game/feedback/FloatingBase.h"
#include "game/feedback/HapticsManager.h"
#include "game/feedback/SoundManager.h"
#include "game/hud/GameUIManager.h"
#include "game/hud/UIParticleController.h"
#include "game/hud/WaveClearedUI.h"
#include "game/run/BattlePhase.h"
#include "game/run/PhaseActions.h"
#include "game/run/SceneNames.h"
#include "game/run/SeaportPhase.h"
#include "game/run/WorldManager.h"
#include "game/ship/PlayerShipController.h"
#include "game/tutorial/FTUEManager.h"
#include "game/weapons/ItemController.h"

#include <fmt/core.h>

#include <array>
#include <limits>

namespace gw
{
namespace
{
constexpr int largestInt = std::numeric_limits<int>::max();

const WorldConfig &World()
{
    return WorldManager::Instance()->CurrentWorld();
}

// Rounding to a float first keeps 10 x 1.1 at 11, which the double's last digits would lift to 12.
int Price(int base, float factor, int purchases)
{
    // A base of 0 stays free however many purchases there are. It must not reach the power, since
    // 0 times an overflowed infinity is not a number.
    if (base == 0)
        return 0;
    const double exact = base * std::pow(double(factor), purchases);
    // Rounds up: base 10, factor 1.1 and 2 purchases give 12.1, so the price is 13. The clamp
    // brings an infinite result down to the largest int, but as a float that becomes 2147483648,
    // one too many, so the minimum below is needed before the cast.
    const double price = std::ceil(float(std::clamp<double>(exact, 0, largestInt)));
    return int(std::min<double>(price, largestInt));
}

void CountPurchase(const std::string &key)
{
    Preferences::SetInt(key, Preferences::GetInt(key) + 1);
    Preferences::Flush();
}

void ForgetPurchases(const std::string &key)
{
    Preferences::Delete(key);
    Preferences::Flush();
}

// The one hit that the ray returns decides. The search goes up through the parents, so the
// collider may sit on a child of the cell. No hit, or a hit on something that is not part of a
// cell, counts as not locked.
bool IsPointerOnLockedCell(const Camera &camera)
{
    constexpr float rayLength = 500;
    const auto hit =
        Physics::CastRay(camera.RayThrough(Input::PointerPosition()), rayLength, allLayers, Triggers::Ignore);
    const BSGridCell *cell = hit ? hit->collider->GetNode().GetInParents<BSGridCell>() : nullptr;
    return cell && cell->Is(CellContentType::Locked);
}

// The helicopter and the drone find their own way home.
void TurnWeaponsForward()
{
    for (const Ref<BSGridItem> &item : BSManager::Instance()->currentGrid->Items)
    {
        if (!item)
            continue;
        const ItemController &unit = *item->ItemController;
        if (unit.Config().unitId != "Helicopter" && unit.Config().unitId != "Drone")
            tween::Rotate(*unit.ItemVisual, {90, 0, 0}, 0.5f);
    }
}
} // namespace

void GameManager::OnWake()
{
    ClaimInstance();
    if (PlayerShip)
        PlayerShip->GetNode().SetActive(true);
}

void GameManager::OnStart()
{
    WorldManager &worlds = *WorldManager::Instance();
    WorldManager::OnWaveCleared.Subscribe(*this, &GameManager::WaveEndActions);
    SetInGameGold(World().StartGoldForThisWorld);
    worlds.SetCurrentWaveIndex(0);
    worlds.currentRerollIndex = 0;
    worlds.PrepareWaveData();
    ShowSeaOfWorld(World().worldIndex);
    FloatingBase::Init();
    // The counts outlast the scene, so without these resets a new attempt would begin at the
    // raised prices of the last one.
    ResetGridPurchasesForCurrentWorld();
    ResetRerollPurchasesForCurrentWorld();
    SwitchPhase<SeaportPhase>();
}

void GameManager::OnUpdate()
{
    constexpr int debugGain = 200, debugLoss = 20;
    if (Input::KeyPressed('1'))
        SetInGameGold(_inGameGold + debugGain);
    if (Input::KeyPressed('2'))
        SetInGameGold(_inGameGold - debugLoss);
    if (Input::PointerPressed() && !FTUEManager::Phase9)
        EndUnlockModeOnStrayPress();
}

void GameManager::OnDisable()
{
    WorldManager::OnWaveCleared.Unsubscribe(*this);
    // A manager that is not the current instance must not clear the enemies of the one that is,
    // and the WorldManager may already be gone when this runs.
    if (Instance() == this && WorldManager::Instance())
        WorldManager::Instance()->AllEnemiesAlive().clear();
}

void GameManager::OnDestroy()
{
    // However the scene is left, nothing of its battle may go on in the next one.
    if (Instance() == this && WorldManager::Instance())
        WorldManager::Instance()->CleanupBeforeExit();
}

void GameManager::ShowSeaOfWorld(int worldIndex)
{
    // Indexed by the world's index from 0: index 4 holds 3, so World3Start is shown and the other
    // two are hidden. An index outside the 14 entries leaves the seas as they are.
    constexpr std::array seaOfWorld{1, 1, 2, 2, 3, 3, 2, 2, 3, 3, 2, 3, 2, 3};
    if (worldIndex < 0 || worldIndex >= std::ssize(seaOfWorld))
        return;
    const int sea = seaOfWorld[worldIndex];
    World1Start->SetActive(sea == 1);
    World2Start->SetActive(sea == 2);
    World3Start->SetActive(sea == 3);
}

void GameManager::EndUnlockModeOnStrayPress()
{
    const Ref<BSGrid> grid = BSManager::Instance()->currentGrid;
    if (!grid || !grid->IsInUnlockMode())
        return;
    const Ref<Camera> camera = Camera::Main();
    // A press on the interface ends the mode even with a locked cell behind it. Elsewhere a press
    // ends it unless it hits a locked cell. Without a main camera only interface presses count.
    if (Input::IsPointerOverInterface() || (camera && !IsPointerOnLockedCell(*camera)))
        grid->EndUnlockMode();
}

void GameManager::SetInGameGold(int gold)
{
    _inGameGold = std::max(gold, 0);
    GameUIManager &hud = *GameUIManager::Instance();
    hud.InGameGoldText->SetText(std::to_string(_inGameGold));
    hud.AfterPurchaseButtonAction();
}

void GameManager::CollectCoin()
{
    Instance()->SetInGameGold(Instance()->InGameGold() + 1);
}

void GameManager::SwitchPhase(std::shared_ptr<BasePhase> newPhase)
{
    if (HasEnded() || (_currentPhase && _currentPhase->Phase() == newPhase->Phase()))
        return;
    // The old phase exits while it is still the current one. The new one is recorded before the
    // event and EnterPhase, so both already see the new kind. newPhase is this call's own
    // reference and keeps the phase alive through EnterPhase, even if a nested switch replaces it.
    if (_currentPhase)
        _currentPhase->ExitPhase();
    _currentPhase = newPhase;
    _currentPhaseType = newPhase->Phase();
    OnPhaseChanged.Raise(_currentPhaseType);
    newPhase->EnterPhase();
}

int GameManager::GetCurrentRerollCost() const
{
    // The increment is a factor applied once per purchase, whatever the wave: base 20, factor 1.5
    // and 2 purchases give 45.
    return Price(World().RerollCostForThisWorld, World().RerollCostIncrementEachWave,
                 GetRerollPurchasesCount());
}

int GameManager::GetCurrentGridCost() const
{
    return Price(World().NewGridCostForThisWorld, World().NewGridCostIncrementEachWave,
                 GetGridPurchasesCount());
}

void GameManager::RegisterRerollPurchase()
{
    CountPurchase(RerollPurchaseKeyForCurrentWorld());
}

void GameManager::RegisterGridPurchase()
{
    CountPurchase(GridPurchaseKeyForCurrentWorld());
}

int GameManager::GetRerollPurchasesCount() const
{
    return Preferences::GetInt(RerollPurchaseKeyForCurrentWorld());
}

int GameManager::GetGridPurchasesCount() const
{
    return Preferences::GetInt(GridPurchaseKeyForCurrentWorld());
}

std::string GameManager::RerollPurchaseKeyForCurrentWorld() const
{
    // Counting, reading and resetting all take their key from here, so they cannot drift apart. It
    // is built from worldId, not from the worldIndex that picks the sea.
    return fmt::format("world_{}_reroll_purchases", World().worldId);
}

std::string GameManager::GridPurchaseKeyForCurrentWorld() const
{
    return fmt::format("world_{}_grid_purchases", World().worldId);
}

void GameManager::ResetRerollPurchasesForCurrentWorld()
{
    ForgetPurchases(RerollPurchaseKeyForCurrentWorld());
}

void GameManager::ResetGridPurchasesForCurrentWorld()
{
    ForgetPurchases(GridPurchaseKeyForCurrentWorld());
}

// The buttons stay in reach while the bag slides in and out. An offer bought then would be thrown away.
bool GameManager::IsBagOpen() const
{
    return _currentPhaseType == PhaseType::Seaport && !PhaseActions::IsBagOpening();
}

void GameManager::OnRerollButtonClicked()
{
    if (!IsBagOpen())
        return;
    // The price must be taken before the purchase is registered, or the player would pay the next,
    // higher one. The texts are updated after both, when gold and count are final.
    SetInGameGold(_inGameGold - GetCurrentRerollCost());
    RegisterRerollPurchase();
    GameUIManager::Instance()->MoveAndUpdateTexts();
    BSManager::Instance()->OnBuyNewItemButtonClicked();
    HapticsManager::PlayHaptic();
}

void GameManager::OnBuyGridButtonClicked()
{
    if (!IsBagOpen())
        return;
    FTUEManager::Phase7 = false;
    // No gold is taken and no purchase counted here: the press is only passed on to the bag
    // manager.
    BSManager::Instance()->OnUnlockGridCellButtonClicked();
    ConfirmPress();
}

void GameManager::OnBattleButtonClick()
{
    FTUEManager::Phase3 = false;
    FTUEManager::Phase6 = false;
    ConfirmPress();
    // A press during a battle changes nothing here, since SwitchPhase ignores a phase of the
    // current kind.
    SwitchPhase<BattlePhase>();
}

void GameManager::OnMainMenuClick()
{
    MainMenuClickedEvent.Raise();
    Scenes::Load(mainMenuScene);
}

void GameManager::OnMainMenuClicked()
{
    // OnDestroy can call the same cleanup again when the scene goes, so it has to bear a second
    // call.
    if (const Ref<WorldManager> worlds = WorldManager::Instance())
        worlds->CleanupBeforeExit();
    Scenes::Load(mainMenuScene);
}

void GameManager::WaveEndActions(int clearedWaveIndex)
{
    // A wave that is cleared after the run has ended opens no panel and pays nothing.
    if (HasEnded())
        return;
    const auto &waves = World().waveConfigs;
    // With 5 waves, index 4 is the last: it skips the panel and the gold, but the weapons still
    // turn forward.
    if (clearedWaveIndex != std::ssize(waves) - 1)
    {
        _waveClearedUI->Open();
        GiveWaveReward(waves.at(clearedWaveIndex).waveEndGoldPrize);
    }
    TurnWeaponsForward();
}

void GameManager::GiveWaveReward(int goldRewardAmount)
{
    if (goldRewardAmount <= 0)
        return;
    constexpr float spreadDuration = 0.35f;
    // The sum is not added here. Each hit calls CollectCoin, which adds 1, so the gold arrives
    // with the coins.
    UIParticleController::Instance()->PlayUIParticle(UIParticleType::Gold, {.amount = goldRewardAmount,
                                                                            .spread = 250,
                                                                            .spreadDuration = spreadDuration,
                                                                            .scaleOverride = 0.5f,
                                                                            .particleHit = CollectCoin});
    SoundManager::Play("CoinFly", 0.5f, 0, spreadDuration);
}
} // namespace gw
