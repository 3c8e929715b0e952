#include "engine/core/Clock.h"
#include "engine/physics/Body.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "game/config/BSGridItemConfig.h"
#include "game/config/GameConfig.h"
#include "game/config/ItemConfig.h"
#include "game/enemies/EnemyController.h"
#include "game/run/GameManager.h"
#include "game/run/SceneNames.h"
#include "game/run/WorldManager.h"
#include "game/ship/PlayerShipController.h"
#include "game/tutorial/FTUEManager.h"
#include "playtest/Commands.h"

#include <fmt/core.h>

namespace gw::playtest
{
namespace
{
// The targets: four gunboats in a square, three units apart, ahead of the bow and short of the progress bar,
// where every weapon reaches them, a laser's chain finds all four and a shell's splash catches a neighbour.
constexpr const char *targetKind = "gunboat";
const std::array<Vec3, 4> targetSpots{Vec3(-1.5f, 0, 8), Vec3(1.5f, 0, 8), Vec3(-1.5f, 0, 11),
                                      Vec3(1.5f, 0, 11)};
// So that no target ever sinks, and no cap on hull or shield hides what a support item adds.
constexpr float toughness = 1e5f;
constexpr int roomyStat = 1'000'000;
// The first seconds are left out, and the figure comes from the minutes after them. Long enough that the
// slowest cycle, a helicopter's flight, comes round many times.
constexpr float settleSeconds = 10;
constexpr float measuredSeconds = 600;
constexpr float frameSeconds = 1.0f / 30;
const Int2 anchor{0, 2};

bool HasBattleEffect(const ItemConfig &item)
{
    return item.category == ItemCategory::Attack || item.category == ItemCategory::Support;
}

// Every ship's bag holds the one item and no cell besides, so the seaport's offers find nowhere to go.
void LoneItemOnEveryDeck(GameConfig &config, const BSGridItemConfig &kind, int level)
{
    for (std::size_t b = 0; b < config.bags.Count(); ++b)
    {
        BSGridConfig &bag = config.bags[b];
        BSGridItemState item{kind.Offsets, level, kind.ConfigID, true};
        for (Int2 &cell : item.CellIndices)
            cell += anchor;
        bag.InitialState.ItemStates = {item.Clone()};
        bag.InitialState.CellStates.clear();
        for (int i = 0; i < bag.Dimension.x * bag.Dimension.y; ++i)
            if (const Int2 cell(i % bag.Dimension.x, i / bag.Dimension.x);
                std::ranges::find(item.CellIndices, cell) == item.CellIndices.end())
                bag.InitialState.CellStates.push_back(
                    BSGridCellState{CellContentType::Invisible, cell}.Clone());
    }
}

// The first world without its waves, with gunboats that never notice the ship, and ships with room to spare.
void SetUpStandingBattle(GameConfig &config)
{
    WorldConfig &world = config.worlds[0];
    world.waveConfigs.front() = {.InitialDelayTime = 1e6f};
    world.enemyHealthMultiplier = toughness;
    for (LevelData &level : config.enemies.Get(targetKind).levels)
        level.detectionRange = -1;
    for (std::size_t s = 0; s < config.ships.Count(); ++s)
    {
        ShipStats &stats = config.ships[s].BaseStats;
        stats.MaxHP = stats.ShieldCapacity = roomyStat;
    }
}

// What the item has done so far: damage to the targets, or what it has added to the ship or the purse.
double Effect(const ItemConfig &item, const std::vector<Ref<EnemyController>> &targets, double startHP)
{
    const GameManager &run = *GameManager::Instance();
    const PlayerShipController &ship = *run.PlayerShip;
    if (item.category == ItemCategory::Attack)
    {
        double hpLeft = 0;
        for (const Ref<EnemyController> &target : targets)
            hpLeft += target->CurrentHP();
        return startHP * static_cast<double>(targets.size()) - hpLeft;
    }
    switch (item.supportType)
    {
    case ItemSupportType::CoinGen:
        return run.InGameGold();
    case ItemSupportType::HPRepair:
        return ship.Health;
    case ItemSupportType::ShieldAura:
        return ship.currentShield;
    default:
        return 0;
    }
}

// The item's effect per minute of battle, alone on the deck.
double Measure(std::uint64_t seed, const std::string &itemName, int level)
{
    // Each session reads the catalogue afresh, so the records are looked up only now.
    Session session(seed);
    session.platform.frameSeconds = frameSeconds;
    GameConfig &config = GameConfig::Current();
    const auto kinds = config.bagItems.All();
    const BSGridItemConfig &kind = **std::ranges::find_if(kinds, [&](const BSGridItemConfig *candidate) {
        return candidate->ItemConfig->itemName == itemName;
    });
    SetUpStandingBattle(config);
    LoneItemOnEveryDeck(config, kind, level);

    Scenes::AddInitializer([] {
        Preferences::SetInt(FTUEManager::CompletedKey, 1);
        Preferences::SetInt(WorldManager::CurrentWorldKey, 0);
    });
    Scenes::Load(gameScene);
    Player(session, Policy::Careless).PlayUntil([] {
        return GameManager::Instance() && GameManager::Instance()->CurrentPhaseType() == PhaseType::Battle;
    });

    PlayerShipController &ship = *GameManager::Instance()->PlayerShip;
    ship.Health = 1;
    ship.currentShield = 0;
    WorldManager &world = *WorldManager::Instance();
    std::vector<Ref<EnemyController>> targets;
    for (const Vec3 spot : targetSpots)
        targets.push_back(world.SpawnEnemyAt(config.enemies.Get(targetKind), spot, StartLevel::Level1));
    const Vec3 shipAt = ship.GetNode().Position();
    const double startHP = targets.front()->CurrentHP();

    // Knocked back, they come straight back to their spots.
    session.afterFrame = [&] {
        for (std::size_t t = 0; t < targets.size(); ++t)
        {
            if (!targets[t] || targets[t]->IsDead())
                throw std::runtime_error(fmt::format("a target sank under {}", kind.ItemConfig->itemName));
            targets[t]->GetNode().SetPosition(shipAt + targetSpots[t]);
            if (const Ref<Body> body = targets[t]->RB())
                body->SetVelocity(Vec3(0));
        }
    };
    const ItemConfig &item = *kind.ItemConfig;
    const auto waitGameSeconds = [&](float seconds) {
        for (const double end = Clock::Now() + seconds; Clock::Now() < end;)
            session.Step();
    };
    waitGameSeconds(settleSeconds);
    const double before = Effect(item, targets, startHP);
    waitGameSeconds(measuredSeconds);
    const double after = Effect(item, targets, startHP);
    session.afterFrame = nullptr;
    if (GameManager::Instance()->CurrentPhaseType() != PhaseType::Battle)
        throw std::runtime_error(fmt::format("the battle of {} ended early", item.itemName));
    return (after - before) / (measuredSeconds / 60);
}

double Hundredths(double value)
{
    return std::round(value * 100) / 100;
}
} // namespace

void MeasureMerges(const Options &options, Report &report)
{
    Report ratios = Report::object();
    double weakest = std::numeric_limits<double>::max();
    fmt::print("{:<12} {:>9} {:>9} {:>9} {:>9}   {:>5} {:>5} {:>5}\n", "per minute", "level 1", "level 2",
               "level 3", "level 4", "2:1", "3:2", "4:3");
    std::vector<std::string> kinds;
    {
        const Session catalogue(options.seed);
        for (const BSGridItemConfig *kind : GameConfig::Current().bagItems.All())
            if (HasBattleEffect(*kind->ItemConfig))
                kinds.push_back(kind->ItemConfig->itemName);
    }
    for (std::size_t k = 0; k < kinds.size(); ++k)
    {
        std::vector<double> perMinute;
        for (int level = 0; level < 4; ++level)
            perMinute.push_back(Measure(options.seed, kinds[k], level));
        Report row = Report::array();
        for (int level = 0; level < 3; ++level)
        {
            if (perMinute[level] <= 0)
                throw std::runtime_error(fmt::format("{} at level {} did nothing", kinds[k], level + 1));
            const double ratio = perMinute[level + 1] / (2 * perMinute[level]);
            weakest = std::min(weakest, ratio);
            row.push_back(Hundredths(ratio));
        }
        fmt::print("{:<12} {:>9.1f} {:>9.1f} {:>9.1f} {:>9.1f}   {:>5.2f} {:>5.2f} {:>5.2f}\n", kinds[k],
                   perMinute[0], perMinute[1], perMinute[2], perMinute[3], row[0].get<double>(),
                   row[1].get<double>(), row[2].get<double>());
        ratios[kinds[k]] = row;
    }
    report["merge_ratios"] = ratios;
    report["weakest_merge"] = std::floor(weakest * 1000) / 1000;
}
} // namespace gw::playtest
