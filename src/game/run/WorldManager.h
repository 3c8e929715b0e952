#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Singleton.h"

#include <string>
#include <vector>

namespace gw
{
class EnemyController;
class Island;
struct EnemyConfig;
struct TimedEnemyEntry;
struct WaveConfig;
struct WorldConfig;
enum class EnemySpawnPosition;
enum class ObstacleSpawnPosition;
enum class StartLevel;

// Knows which world is being played and which are unlocked, and runs each wave: it spawns the enemies and
// islands, keeps the list of the living, and decides when the wave is over. It outlives scenes.
class WorldManager final : public Singleton<WorldManager>
{
public:
    static constexpr const char *CurrentWorldKey = "CurrentWorldIndex";
    static constexpr const char *CurrentWaveKey = "CurrentWaveIndex";

    static inline Event<> OnAllEnemiesDead;
    // With the index of the wave.
    static inline Event<int> OnWaveCleared;

    // Every world in order; at least one.
    std::vector<const WorldConfig *> allWorlds;
    // The next of the world's scripted offers.
    int currentRerollIndex = 0;
    int totalEnemiesInCurrentWave = 0;

    // Whatever else wakes in the menu finds the current world chosen.
    int ExecutionOrder() const override { return -200; }

    const WorldConfig &CurrentWorld() const { return *_currentWorld; }
    // The stored index, brought back to the furthest world that may be played and lies no further on, so
    // that a damaged store never shows or plays a locked world.
    int CurrentWorldIndex() const;
    // Only stores the index; SetCurrentWorld also makes that world the one to be played.
    void SetCurrentWorldIndex(int index);
    void SetCurrentWorld(int index);

    static std::string GetLockKey(int worldIndex);
    bool IsWorldLocked(int worldIndex) const;
    // Open, or owed to the player by a victory whose ceremony is under way or was cut short.
    bool MayPlay(int worldIndex) const;
    // Also opens the world's card when the menu is up.
    void UnlockWorld(int worldIndex);
    void ResetAllWorlds();

    int CurrentWaveIndex() const { return _currentWaveIndex; }
    void SetCurrentWaveIndex(int index);
    int LastStartedWaveIndex() const { return _lastStartedWaveIndex; }
    int GetTotalEnemiesCountForWave(int waveIndex) const;
    void PrepareWaveData();

    // Carriers add their drones, and a dying enemy takes itself out.
    std::vector<Ref<EnemyController>> &AllEnemiesAlive() { return _allEnemiesAlive; }
    const std::vector<Ref<Island>> &AllIslands() const { return _allIslands; }

    void StartWave();
    Ref<EnemyController> SpawnEnemy(const EnemyConfig &enemyConfig, EnemySpawnPosition position,
                                    StartLevel startOverride);
    // At this offset from the ship, facing it.
    Ref<EnemyController> SpawnEnemyAt(const EnemyConfig &enemyConfig, Vec3 offset, StartLevel startOverride);
    void SpawnObstacle(ObstacleSpawnPosition position, float spawnDistance);
    void OnEnemyKilled();
    // Gives the navigation grid back the cells that the living enemies hold.
    void ReleaseEnemyCells();
    void ForceCompleteWave();
    void CleanupBeforeExit();
    void HandleWaveComplete();
    void OnPlayerShipDie();

private:
    void OnWake() override;

    int ClampWorldIndex(int index) const;
    void RunForWave(Routine routine);
    void StopSpawning();
    void DestroyEnemies();
    void StartWaveEndCheck();
    Routine SpawnEnemies(const WaveConfig *wave);
    Routine SpawnTimedEntry(const TimedEnemyEntry *entry);
    Routine SpawnObstacles(const WaveConfig *wave);
    Routine CheckIfAllEnemiesAreDeadOnThisWaveCR();
    void FinishWave();
    void RewindRun();

    const WorldConfig *_currentWorld = nullptr;
    int _currentWaveIndex = 0;
    int _lastStartedWaveIndex = 0;
    std::vector<Ref<EnemyController>> _allEnemiesAlive;
    std::vector<Ref<Island>> _allIslands;
    // The timeline, its entries and the island schedule.
    std::vector<RoutineHandle> _spawners;
    RoutineHandle _checkWaveEndCR;
};
} // namespace gw
