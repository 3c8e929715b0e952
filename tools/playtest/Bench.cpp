/*
 * Times the game's frames in a battle made as heavy as possible. HeavyBattle rewrites the shared
 * game configuration, loads the game scene and plays on until the battle phase; Measure then steps
 * the session frame by frame while KeepUp holds the crowd at its size. RunBench measures the same
 * battle three times, without drawing, with drawing and with a larger crowd, and reports
 * percentiles of the sorted times.
 */
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "game/config/GameConfig.h"
#include "game/run/GameManager.h"
#include "game/run/SceneNames.h"
#include "game/run/WorldManager.h"
#include "game/ship/PlayerShipController.h"
#include "game/tutorial/FTUEManager.h"
#include "platform/OffscreenDisplay.h"
#include "playtest/Commands.h"
#include "playtest/Packing.h"

#include <chrono>

namespace gw::playtest
{
namespace
{
// The ratio in the report has these two crowd sizes in its name, so they must change together.
constexpr int usualCrowd = 60;
constexpr int largeCrowd = 240;

// Opens every cell of the bag, and fills it with top-level items of each kind in turn.
void Stuff(BSGridConfig &bag)
{
    BSGridState &state = bag.InitialState;
    // Only the entries for invisible cells stay. The loop below treats those as absent and gathers
    // all other positions, row by row: in a bag 5 wide, i = 7 is cell (2, 1).
    std::erase_if(state.CellStates,
                  [](const auto &cell) { return cell->CellContentType != CellContentType::Invisible; });
    std::vector<Int2> cells;
    for (int i = 0; i < bag.Dimension.x * bag.Dimension.y; ++i)
        if (const Int2 cell(i % bag.Dimension.x, i / bag.Dimension.x); std::ranges::none_of(
                state.CellStates, [cell](const auto &absent) { return absent->Index == cell; }))
            cells.push_back(cell);

    std::vector<Packing::Piece> placed;
    // Each round offers every kind one place. A kind that finds no gap is skipped, and once the
    // bag is full the remaining rounds add nothing.
    for (std::size_t round = 0; round < cells.size(); ++round)
        for (const BSGridItemConfig *kind : GameConfig::Current().bagItems.All())
        {
            const std::optional<Int2> anchor = Packing(cells).FindGap({kind->Offsets}, placed);
            if (!anchor || kind->ConfigID == BSGridItemConfig::cellActivationId)
                continue;
            placed.push_back({kind->Offsets, anchor});
            // Levels count from 0, so the last sprite's index is the top level. The loop then
            // moves the kind's offsets to the gap: offset (1, 0) at anchor (2, 3) becomes cell (3,
            // 3).
            BSGridItemState item{kind->Offsets, static_cast<int>(kind->LevelSprites.size()) - 1,
                                 kind->ConfigID, true};
            for (Int2 &cell : item.CellIndices)
                cell += *anchor;
            state.ItemStates.push_back(item.Clone());
        }
}

// The last world's ship with a full bag, in a battle that never ends: the fallen are replaced and the hull is
// mended.
class HeavyBattle
{
public:
    // The configuration is changed before the scene loads, so that the battle starts from it. The
    // first wave gets a delay of a million, which leaves it to KeepUp to supply the enemies.
    explicit HeavyBattle(std::uint64_t seed) : _session(seed)
    {
        GameConfig &config = GameConfig::Current();
        const int lastWorld = static_cast<int>(config.worlds.Count()) - 1;
        config.worlds[lastWorld].waveConfigs.front() = {.InitialDelayTime = 1e6f};
        Stuff(config.bags[config.bags.Count() - 1]);
        // Bosses are told by their names alone, so a boss named otherwise would join the crowd.
        for (const EnemyConfig *kind : config.enemies.All())
            if (!kind->enemyName.starts_with("Boss"))
                _kinds.push_back(kind);

        // The world's number is captured by value because the initializer can run after this
        // constructor's locals are gone.
        Scenes::AddInitializer([lastWorld] {
            Preferences::SetInt(FTUEManager::CompletedKey, 1);
            Preferences::SetInt(WorldManager::CurrentWorldKey, lastWorld);
            Preferences::SetInt(WorldManager::GetLockKey(lastWorld), 0);
        });
        Scenes::Load(gameScene);
        Player(_session, Policy::Careless).PlayUntil([] {
            return GameManager::Instance()->CurrentPhaseType() == PhaseType::Battle;
        });
    }

    // The milliseconds of each frame, the shortest first.
    std::vector<double> Measure(int crowd, int frames, OffscreenDisplay *display = nullptr)
    {
        constexpr int warmUpFrames = 400;
        _session.platform.display = display;
        std::vector<double> times;
        // Frames with negative numbers are the warm-up: they run in full but are not recorded.
        for (int frame = -warmUpFrames; frame < frames; ++frame)
        {
            // The time covers topping up the crowd as well as the step itself.
            const auto began = std::chrono::steady_clock::now();
            KeepUp(crowd);
            _session.Step();
            if (frame < 0)
                continue;
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
            mostDrawCalls = std::max(mostDrawCalls, display ? display->DrawCalls() : 0);
        }
        _session.platform.display = nullptr;
        std::ranges::sort(times);
        return times;
    }

    // The highest count over all calls of Measure that had a display.
    int mostDrawCalls = 0;

private:
    // Adds enemies but never removes any, so smaller crowds must be measured before larger ones.
    // The loop ends only if SpawnEnemy adds to the living at once.
    void KeepUp(int crowd)
    {
        constexpr int directions = 8;
        PlayerShipController &ship = *GameManager::Instance()->PlayerShip;
        ship.Health = 1e6f;
        WorldManager &world = *WorldManager::Instance();
        // The running count goes on across frames and cycles through kinds and directions: with 5
        // kinds, spawn 13 is kind 3 from direction 5.
        for (; std::ssize(world.AllEnemiesAlive()) < crowd; ++_spawned)
            world.SpawnEnemy(*_kinds[_spawned % _kinds.size()],
                             static_cast<EnemySpawnPosition>(_spawned % directions), StartLevel::Level3);
    }

    Session _session;
    std::vector<const EnemyConfig *> _kinds;
    std::size_t _spawned = 0;
};

// Takes the entry at the rank rounded down: of 3000 times, the 99th percentile is entry 2999 * 99
// / 100 = 2969. The list must be sorted and not empty.
double Percentile(const std::vector<double> &sorted, std::size_t percent)
{
    return sorted[(sorted.size() - 1) * percent / 100];
}

double Rounded(double value)
{
    return std::round(value * 1000) / 1000;
}
} // namespace

void RunBench(const Options &options, Report &report)
{
    // Declared before the battle, so the display outlives the session that is lent a pointer to
    // it.
    OffscreenDisplay display(540, 960);
    HeavyBattle battle(options.seed);
    const std::vector<double> logic = battle.Measure(usualCrowd, 3000);
    const std::vector<double> whole = battle.Measure(usualCrowd, 900, &display);
    const std::vector<double> crowded = battle.Measure(largeCrowd, 1500);
    report["logic_ms_p50"] = Rounded(Percentile(logic, 50));
    report["logic_ms_p99"] = Rounded(Percentile(logic, 99));
    report["frame_ms_p50"] = Rounded(Percentile(whole, 50));
    report["frame_ms_p99"] = Rounded(Percentile(whole, 99));
    report["draw_calls_max"] = battle.mostDrawCalls;
    // The crowd is four times as large, so a cost that grew purely in proportion to it would give
    // about 4.
    report["logic_ratio_240_to_60"] = Rounded(Percentile(crowded, 50) / Percentile(logic, 50));
}
} // namespace gw::playtest
