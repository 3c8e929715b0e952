/*
 * Keeps the player's place in the worlds, with indices and locks stored in Preferences, and runs
 * the waves. StartWave launches routines that spawn enemies and obstacles around the ship. Once
 * the enemy timeline has been played, a check waits for the list of living enemies to empty, and
 * FinishWave then moves on to the next wave's seaport or to the win. PrepareWaveData must run
 * before a wave's first kill, as progress is a share of its total. The spawners' handles share one
 * list, so they can be stopped together.
 */
#include "game/run/WorldManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "game/config/EnemyConfig.h"
#include "game/config/WaveConfig.h"
#include "game/config/WorldConfig.h"
#include "game/enemies/EnemyController.h"
#include "game/hud/GameUIManager.h"
#include "game/hud/ProgressBarController.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/WorldSelectorUI.h"
#include "game/menu/WorldUI.h"
#include "game/run/EndPhases.h"
#include "game/run/GameManager.h"
#include "game/run/OwedPrize.h"
#include "game/run/PhaseActions.h"
#include "game/run/PublisherReports.h"
#include "game/run/SeaportPhase.h"
#include "game/sea/Island.h"
#include "game/ship/PlayerShipController.h"
#include "game/tutorial/FTUEManager.h"

namespace gw
{
namespace
{
PlayerShipController &Ship()
{
    return *GameManager::Instance()->PlayerShip;
}

float Jitter()
{
    // A share of the distance, as SpawnOffset scales it: up to 5 units at 20 and 7.5 at 30.
    return Random::Between(-0.25f, 0.25f);
}

Vec3 JitteredDiagonal(float x, float z)
{
    const float jitterX = Jitter();
    const float jitterZ = Jitter();
    return Normalized({x, 0, z}) + Vec3(jitterX, 0, jitterZ);
}

// From the ship to a point on that side. The screen is tall, so its flanks are nearer than its ends.
Vec3 SpawnOffset(EnemySpawnPosition position)
{
    constexpr float abeam = 20, afar = 30;
    switch (position)
    {
    case EnemySpawnPosition::Left:
        return Vec3(-1, 0, Jitter()) * abeam;
    case EnemySpawnPosition::Right:
        return Vec3(1, 0, Jitter()) * abeam;
    case EnemySpawnPosition::Up:
        return Vec3(Jitter(), 0, 1) * afar;
    case EnemySpawnPosition::Down:
        return Vec3(Jitter(), 0, -1) * afar;
    case EnemySpawnPosition::UpLeft:
        return JitteredDiagonal(-1, 1) * afar;
    case EnemySpawnPosition::UpRight:
        return JitteredDiagonal(1, 1) * afar;
    case EnemySpawnPosition::DownLeft:
        return JitteredDiagonal(-1, -1) * afar;
    case EnemySpawnPosition::DownRight:
        return JitteredDiagonal(1, -1) * afar;
    }
    return axis::forward * abeam;
}

std::vector<const TimedEnemyGroup *> GroupsInTimeOrder(const WaveConfig &wave)
{
    std::vector<const TimedEnemyGroup *> groups;
    for (const TimedEnemyGroup &group : wave.enemyTimeline)
        groups.push_back(&group);
    // Stable, so groups of the same second keep their order in the config. The pointers lead into
    // the wave, which must outlive them.
    std::ranges::stable_sort(groups, {}, &TimedEnemyGroup::atSecond);
    return groups;
}

Routine CloseRadarCR()
{
    co_await WaitSeconds(2);
    PhaseActions::CloseRadar(false);
}

void OpenCardInMenu(int worldIndex)
{
    const Ref<MainMenuManager> menu = MainMenuManager::Instance();
    if (menu && worldIndex < std::ssize(menu->WorldSelectorUI->WorldUIs))
        menu->WorldSelectorUI->WorldUIs[worldIndex]->Unlock(false);
}

void Store(std::string_view key, int value)
{
    Preferences::SetInt(key, value);
    Preferences::Flush();
}
} // namespace

void WorldManager::OnWake()
{
    if (!ClaimInstance())
        return;
    GetNode().KeepAcrossLoads();
    _currentWorld = allWorlds.at(CurrentWorldIndex());
    _currentWaveIndex = Preferences::GetInt(CurrentWaveKey);
    Input::SetMultiTouchEnabled(false);
}

int WorldManager::ClampWorldIndex(int index) const
{
    // Needs at least one world, since the upper bound must not fall below 0. With three worlds, 7
    // becomes 2.
    return std::clamp(index, 0, int(allWorlds.size()) - 1);
}

int WorldManager::CurrentWorldIndex() const
{
    int index = ClampWorldIndex(Preferences::GetInt(CurrentWorldKey));
    // Steps down to the nearest playable world and ends at 0 at the latest, which is never locked:
    // with 3 stored and only 0 and 1 open, the result is 1. The stored index stays as it is.
    while (index > 0 && !MayPlay(index))
        --index;
    return index;
}

void WorldManager::SetCurrentWorldIndex(int index)
{
    Store(CurrentWorldKey, ClampWorldIndex(index));
}

void WorldManager::SetCurrentWorld(int index)
{
    SetCurrentWorldIndex(index);
    // Read back instead of using the argument, as a locked world falls back to a lower one.
    _currentWorld = allWorlds[CurrentWorldIndex()];
}

std::string WorldManager::GetLockKey(int worldIndex)
{
    return fmt::format("WorldLocked_{}", worldIndex);
}

bool WorldManager::IsWorldLocked(int worldIndex) const
{
    // A missing key reads as locked, so ResetAllWorlds only has to delete the keys; UnlockWorld
    // stores 0.
    return worldIndex != 0 && Preferences::GetInt(GetLockKey(worldIndex), 1) == 1;
}

bool WorldManager::MayPlay(int worldIndex) const
{
    if (worldIndex < 0 || worldIndex >= std::ssize(allWorlds))
        return false;
    return !IsWorldLocked(worldIndex) || OwedPrize::World() == worldIndex;
}

void WorldManager::UnlockWorld(int worldIndex)
{
    if (worldIndex < 1 || worldIndex >= std::ssize(allWorlds))
        return;
    Store(GetLockKey(worldIndex), 0);
    OpenCardInMenu(worldIndex);
    Log::Info("World {} unlocked!", allWorlds[worldIndex]->worldName);
}

void WorldManager::ResetAllWorlds()
{
    for (int index = 0; index < std::ssize(allWorlds); ++index)
        Preferences::Delete(GetLockKey(index));
    Preferences::Flush();
    Log::Info("All worlds reset.");
}

void WorldManager::SetCurrentWaveIndex(int index)
{
    _currentWaveIndex = index;
    Store(CurrentWaveKey, index);
}

int WorldManager::GetTotalEnemiesCountForWave(int waveIndex) const
{
    if (waveIndex < 0 || waveIndex >= std::ssize(_currentWorld->waveConfigs))
        return 0;
    int total = 0;
    for (const TimedEnemyGroup &group : _currentWorld->waveConfigs[waveIndex].enemyTimeline)
        for (const TimedEnemyEntry &entry : group.entries)
            total += entry.count;
    return total;
}

void WorldManager::PrepareWaveData()
{
    totalEnemiesInCurrentWave = GetTotalEnemiesCountForWave(_currentWaveIndex);
}

void WorldManager::StartWave()
{
    _lastStartedWaveIndex = _currentWaveIndex;
    // Removed first, so that a second start does not leave the handler subscribed twice.
    Ship().OnPlayerShipDie.Unsubscribe(*this);
    Ship().OnPlayerShipDie.Subscribe(*this, &WorldManager::OnPlayerShipDie);

    const WaveConfig *wave = &_currentWorld->waveConfigs.at(_currentWaveIndex);
    RunForWave(SpawnEnemies(wave));
    RunForWave(SpawnObstacles(wave));
    // Runs on GameManager and outside _spawners, so StopSpawning does not keep the radar from
    // closing.
    GameManager::Instance()->Run(CloseRadarCR());

    OnAllEnemiesDead.Unsubscribe(*this);
    OnAllEnemiesDead.Subscribe(*this, &WorldManager::HandleWaveComplete);
}

void WorldManager::RunForWave(Routine routine)
{
    const RoutineHandle spawner = Run(std::move(routine));
    _spawners.push_back(spawner);
}

void WorldManager::StopSpawning()
{
    for (const RoutineHandle &spawner : std::exchange(_spawners, {}))
        spawner.Stop();
}

Routine WorldManager::SpawnEnemies(const WaveConfig *wave)
{
    co_await WaitSeconds(wave->InitialDelayTime);
    const double start = Clock::Now();
    const std::vector<const TimedEnemyGroup *> groups = GroupsInTimeOrder(*wave);
    for (const TimedEnemyGroup *group : groups)
    {
        // Measured from the common start, so delays do not add up: groups at 5 and 8 seconds are 3
        // seconds apart, and groups of the same second come without a wait.
        const double secondsToGo = start + group->atSecond - Clock::Now();
        if (secondsToGo > Clock::tolerance)
            co_await WaitSeconds(float(secondsToGo));
        for (const TimedEnemyEntry &entry : group->entries)
            RunForWave(SpawnTimedEntry(&entry));
    }
    co_await WaitSeconds(1);
    // Only now, because a pause between groups with no enemy alive would otherwise count as the
    // end of the wave.
    StartWaveEndCheck();
}

Routine WorldManager::SpawnTimedEntry(const TimedEnemyEntry *entry)
{
    // An entry of none sends none, as the wave's total counts it.
    for (int left = entry->count; left > 0; --left)
    {
        SpawnEnemy(*entry->enemyType, entry->spawnPosition, entry->startLevel);
        // Waits between enemies but not after the last: three at an interval of 2 come at 0, 2 and
        // 4 seconds.
        if (entry->interval > 0 && left > 1)
            co_await WaitSeconds(entry->interval);
    }
}

Ref<EnemyController> WorldManager::SpawnEnemy(const EnemyConfig &enemyConfig, EnemySpawnPosition position,
                                              StartLevel startOverride)
{
    return SpawnEnemyAt(enemyConfig, SpawnOffset(position), startOverride);
}

Ref<EnemyController> WorldManager::SpawnEnemyAt(const EnemyConfig &enemyConfig, Vec3 offset,
                                                StartLevel startOverride)
{
    Node &ship = Ship().GetNode();
    // Picks the prefab only; Init gets the level as it was asked for. The config needs at least
    // one level.
    const int level = std::clamp(int(startOverride), 0, int(enemyConfig.levels.size()) - 1);
    Node &node =
        enemyConfig.levels[level].enemyPrefab.Instantiate(ship.Position() + offset, LookAlong(-offset));

    EnemyController &enemy = *node.Get<EnemyController>();
    enemy.playerShip = ship;
    _allEnemiesAlive.push_back(enemy);
    enemy.Init(enemyConfig, startOverride, _currentWorld->enemyHealthMultiplier);
    return enemy;
}

Routine WorldManager::SpawnObstacles(const WaveConfig *wave)
{
    for (const ObstacleSpawnInfo &info : wave->obstacleSpawns)
    {
        // Unlike the enemies' times, these add up: after two islands at an interval of 3, a
        // following delay of 4 puts the next island 7 seconds after the last.
        co_await WaitSeconds(info.delayBeforeStart);
        for (int spawned = 0; spawned < info.count; ++spawned)
        {
            SpawnObstacle(info.spawnPosition, info.spawnDistance);
            co_await WaitSeconds(info.spawnInterval);
        }
    }
}

void WorldManager::SpawnObstacle(ObstacleSpawnPosition position, float spawnDistance)
{
    constexpr float ahead = 30, anyYaw = -1, scaleJitter = 0.08f;
    const std::vector<Template> &islands = _currentWorld->islands;
    if (islands.empty())
        return;
    const float side = position == ObstacleSpawnPosition::Right ? 1 : -1;
    // Along the world's axes, whichever way the ship points; any side other than Right counts as
    // left.
    const Vec3 place = Ship().GetNode().Position() + Vec3(side * spawnDistance, 0, ahead);
    Island &island = *islands[Random::Below(int(islands.size()))].Instantiate(place).Get<Island>();
    _allIslands.push_back(island);
    island.Init(anyYaw, scaleJitter);
}

void WorldManager::OnEnemyKilled()
{
    if (totalEnemiesInCurrentWave <= 0)
        return;
    // Ten enemies in a world of five waves add 0.02 each, so the shares of all such waves come to
    // 1.
    const float shareOfWave = 1.0f / float(totalEnemiesInCurrentWave);
    const float shareOfWorld = 1.0f / float(_currentWorld->waveConfigs.size());
    GameUIManager::Instance()->ProgressBarController->UpdateProgress(shareOfWave * shareOfWorld);
}

void WorldManager::StartWaveEndCheck()
{
    // Two checks running at once would finish the same wave twice.
    _checkWaveEndCR.Stop();
    _checkWaveEndCR = Run(CheckIfAllEnemiesAreDeadOnThisWaveCR());
}

Routine WorldManager::CheckIfAllEnemiesAreDeadOnThisWaveCR()
{
    co_await WaitUntil([this] { return _allEnemiesAlive.empty(); });
    FTUEManager::Phase4 = false;
    FTUEManager::Phase67 = false;
    // After a defeat the index is already rewound to 0, so finishing would report and advance the
    // wrong wave.
    if (GameManager::Instance()->CurrentPhaseType() != PhaseType::Lose)
        FinishWave();
}

void WorldManager::FinishWave()
{
    GameManager &run = *GameManager::Instance();
    Node &bossText = *GameUIManager::Instance()->BossWaveText;
    // Copied, because both branches below change _currentWaveIndex.
    const int cleared = _currentWaveIndex;
    PublisherReports::GameFinished(true, Ship().Health, _currentWorld->worldIndex, cleared);
    bossText.SetActive(false);
    OnWaveCleared.Raise(cleared);

    if (const int next = cleared + 1; next < std::ssize(_currentWorld->waveConfigs))
    {
        // Has to precede the switch: SeaportPhase reads the current index when it reports the
        // start.
        SetCurrentWaveIndex(next);
        bossText.SetActive(_currentWorld->waveConfigs[next].IsBossWave);
        run.SwitchPhase<SeaportPhase>();
    }
    else
    {
        RewindRun();
        run.SwitchPhase<WinPhase>();
    }
    // Reaches HandleWaveComplete, which stops the spawners and unsubscribes until the next
    // StartWave.
    OnAllEnemiesDead.Raise();
}

void WorldManager::RewindRun()
{
    SetCurrentWaveIndex(0);
    currentRerollIndex = 0;
}

void WorldManager::HandleWaveComplete()
{
    StopSpawning();
    OnAllEnemiesDead.Unsubscribe(*this);
}

void WorldManager::OnPlayerShipDie()
{
    StopSpawning();
    RewindRun();
    Ship().OnPlayerShipDie.Unsubscribe(*this);
}

void WorldManager::ReleaseEnemyCells()
{
    for (const Ref<EnemyController> &enemy : _allEnemiesAlive)
        if (enemy)
            enemy->ReleaseCells();
}

void WorldManager::DestroyEnemies()
{
    // The list is emptied before the first Destroy, so a change to it meanwhile cannot upset the
    // loop. An empty list also satisfies the wave-end check.
    for (const Ref<EnemyController> &enemy : std::exchange(_allEnemiesAlive, {}))
        if (enemy)
            enemy->GetNode().Destroy();
}

void WorldManager::ForceCompleteWave()
{
    if (GameManager::Instance()->CurrentPhaseType() != PhaseType::Battle)
        return;
    // Cells are given back while the enemies still exist, and spawning stops before they are
    // destroyed so that none is added afterwards. SpawnEnemies may have been stopped short of its
    // own check, so one is started here.
    ReleaseEnemyCells();
    StopSpawning();
    DestroyEnemies();
    StartWaveEndCheck();
}

void WorldManager::CleanupBeforeExit()
{
    HandleWaveComplete();
    // Has to stop before DestroyEnemies empties the list, or leaving would pass for a cleared
    // wave.
    std::exchange(_checkWaveEndCR, {}).Stop();
    DestroyEnemies();
    for (const Ref<Island> &island : std::exchange(_allIslands, {}))
        if (island)
            island->GetNode().Destroy();
    PhaseActions::ForgetProgressBar();
}
} // namespace gw
