/*
 * Checks the shipped campaign data, not the tests' own, against rules that any tuning has to keep.
 * The fixture loads the worlds and reads each enemy's attack strategy from the raw JSON, filed
 * under the enemy's address, which the wave entries hold too. Helpers walk the waves, flatten
 * their timelines and estimate damage and repair, and the cases compare the results with fixed
 * limits. No battle is played: the numbers in the data are judged as they stand.
 */
#include "game/support/GameTest.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <set>

namespace gw
{
namespace
{
using namespace testing;

// Zero fails as well as odd numbers: 2 and 20 pass, 0 and 15 do not.
MATCHER(IsPairsOfCoins, "")
{
    return arg >= 2 && arg % 2 == 0;
}

// The rules that the shipped campaign keeps, however it is tuned.
class Balance : public GameTest
{
protected:
    // How far the largest hull reaches from the ship's position, and its rearmost cell from the bow.
    static constexpr float hullHalfWidth = 3.05f, bowLength = 7, sternToBow = 10.3f;
    // An enemy keeps attacking until it is this far beyond its range.
    static constexpr float rangeSlack = 0.75f;
    // From the ship to the progress bar, which hides enemies from the weapons.
    static constexpr float openWater = 13;

    Balance()
    {
        const std::string folder = platform.assetFolder + "/data";
        // Load has to come before the lookups below. It also replaces the data that Config()
        // returns, so the enemies filed there are the shipped ones and the very objects that the
        // wave entries point to. In the other order the addresses would not match, and at() in
        // Is() would throw.
        worlds = GameConfig::Load(folder).worlds.All();
        const auto enemies = nlohmann::json::parse(std::ifstream(folder + "/enemies.json"));
        for (const auto &[name, enemy] : enemies.items())
            strategies[&Config().enemies.Get(name)] = enemy["attackStrategy"];
    }

    // Runs check on the waves of all worlds in order, with an index from 0, while the trace in a
    // failure counts from 1. An ASSERT inside check leaves only that one call, so the remaining
    // waves are still examined.
    void ForEachWave(
        const std::function<void(const WorldConfig &, const WaveConfig &, int index)> &check) const
    {
        for (const WorldConfig *world : worlds)
            for (int index = 0; const WaveConfig &wave : world->waveConfigs)
            {
                SCOPED_TRACE(fmt::format("{}, wave {}", world->worldName, index + 1));
                check(*world, wave, index++);
            }
    }

    // The entries are copied out and lose their group's start time, so a check that needs atSecond
    // has to walk the groups itself.
    static std::vector<TimedEnemyEntry> Entries(const WaveConfig &wave)
    {
        std::vector<TimedEnemyEntry> entries;
        for (const TimedEnemyGroup &group : wave.enemyTimeline)
            entries.insert(entries.end(), group.entries.begin(), group.entries.end());
        return entries;
    }

    static std::set<const ItemConfig *> OfferedIn(const WorldConfig &world)
    {
        std::set<const ItemConfig *> items;
        for (const RerollData &offer : world.rerollConfig.rerolls)
            for (const RerollItemSpec &spec : offer.itemSpecs)
                items.insert(spec.itemConfig->ItemConfig);
        return items;
    }

    static std::vector<std::string> NamesIn(const RerollData &offer)
    {
        std::vector<std::string> names;
        for (const RerollItemSpec &spec : offer.itemSpecs)
            names.push_back(spec.itemConfig->ItemConfig->itemName);
        return names;
    }

    // Takes the type without its ending: "SuicideBoat" matches "SuicideBoatStrategySO". An enemy
    // that is not in strategies makes at() throw.
    bool Is(const EnemyConfig *enemy, const std::string &strategy) const
    {
        return strategies.at(enemy)["type"] == strategy + "StrategySO";
    }

    // What the entry deals each second, at the least, for as long as nobody fires back.
    float LastingDamage(const TimedEnemyEntry &entry) const
    {
        const EnemyConfig *enemy = entry.enemyType;
        const LevelData &level = enemy->Level(entry.startLevel);
        // Infinity is more than any repair, so one carrier is enough for its wave to pass the rule
        // about sinking the ship.
        if (Is(enemy, "CarrierBoat"))
            return std::numeric_limits<float>::infinity();
        if (Is(enemy, "SuicideBoat") || Is(enemy, "BomberPlane"))
            return 0;
        const int volleys = strategies.at(enemy).value("shotsPerBurst", 1);
        // Each muzzle point of the sprite counts as a gun. Two boats with damage 5, one shot per
        // burst, two muzzles and a cooldown of 4 deal 2 * 5 * 1 * 2 / 4 = 5 a second.
        const std::size_t guns = Sprite::Get(level.enemyPrefab.Name()).Points("muzzle").size();
        return static_cast<float>(entry.count * level.damage * volleys * guns) / level.attackCooldown;
    }

    // The hull and shield points a second of the most restoring offer.
    static float BestRestoring(const WorldConfig &world)
    {
        float best = 0;
        for (const RerollData &offer : world.rerollConfig.rerolls)
        {
            float restoring = 0;
            for (const auto &[bagItem, level] : offer.itemSpecs)
                if (const ItemConfig &item = *bagItem->ItemConfig;
                    item.supportType == ItemSupportType::HPRepair ||
                    item.supportType == ItemSupportType::ShieldAura)
                {
                    // The rates within one offer add up, and only the best offer counts. A repair
                    // of 2 every 2 seconds beside a shield of 3 every 4 seconds gives 1 + 0.75 =
                    // 1.75.
                    const UnitStats &stats = item.levelStats.at(static_cast<std::size_t>(level));
                    restoring += stats.Increaseamount / stats.Cooldown;
                }
            best = std::max(best, restoring);
        }
        return best;
    }

    std::vector<const WorldConfig *> worlds;
    std::map<const EnemyConfig *, nlohmann::json> strategies;
};

TEST_F(Balance, FourteenWorldsGrowFromFiveWavesAndEachEndsInABoss)
{
    ASSERT_THAT(worlds, SizeIs(14));
    EXPECT_THAT(worlds.front()->waveConfigs, SizeIs(5));
    EXPECT_THAT(worlds.back()->waveConfigs, SizeIs(AllOf(Ge(11), Le(13))));

    std::set<std::string> names;
    std::set<int> ids;
    int withDoubleCells = 0;
    for (const WorldConfig *world : worlds)
    {
        SCOPED_TRACE(world->worldName);
        // insert() reports false for a value already present, so a repeated name or id fails here.
        EXPECT_TRUE(names.insert(world->worldName).second && ids.insert(world->worldId).second);
        EXPECT_TRUE(world->waveConfigs.back().IsBossWave);
        EXPECT_THAT(world->atWhichWaveGridX2, Each(Lt(std::ssize(world->waveConfigs))));
        withDoubleCells += !world->atWhichWaveGridX2.empty();
    }
    EXPECT_GT(withDoubleCells, 7);
}

TEST_F(Balance, EveryShipEnemyDirectionAndKindOfOfferAppears)
{
    std::set<const PlayerShipConfig *> ships;
    std::set<const EnemyConfig *> enemies;
    std::set<std::string> strategyTypes;
    std::set<EnemySpawnPosition> directions;
    bool islands = false, lucky = false, bonus = false;
    ForEachWave([&](const WorldConfig &world, const WaveConfig &wave, int) {
        ships.insert(world.playerShipConfig);
        islands |= !wave.obstacleSpawns.empty();
        for (const TimedEnemyEntry &entry : Entries(wave))
        {
            enemies.insert(entry.enemyType);
            strategyTypes.insert(strategies.at(entry.enemyType)["type"]);
            directions.insert(entry.spawnPosition);
        }
    });
    for (const WorldConfig *world : worlds)
        for (const RerollData &offer : world->rerollConfig.rerolls)
        {
            EXPECT_THAT(offer.itemSpecs, SizeIs(Le(4))) << "the tray holds four";
            bonus |= offer.itemSpecs.size() == 4;
            for (const RerollItemSpec &spec : offer.itemSpecs)
                lucky |= spec.level != RerollItemLevel::Level1;
        }

    EXPECT_THAT(ships, SizeIs(3));
    EXPECT_THAT(enemies, UnorderedElementsAreArray(Config().enemies.All()));
    EXPECT_THAT(strategyTypes, SizeIs(9));
    EXPECT_THAT(directions, SizeIs(8));
    EXPECT_TRUE(islands && lucky && bonus);
}

TEST_F(Balance, AVictoryShowsExactlyWhatTheNextWorldOffersFirst)
{
    std::set<const ItemConfig *> known = OfferedIn(*worlds[0]);
    for (std::size_t next = 1; next < worlds.size(); ++next)
    {
        std::vector<const ItemConfig *> fresh;
        // Only items that no earlier world has offered count as fresh. If the first world offers A
        // and B and the second B and C, the first must announce C alone, and once.
        for (const ItemConfig *item : OfferedIn(*worlds[next]))
            if (known.insert(item).second)
                fresh.push_back(item);
        EXPECT_THAT(worlds[next - 1]->WorldEndUnlockItems, UnorderedElementsAreArray(fresh))
            << worlds[next]->worldName;
    }
    EXPECT_THAT(worlds.back()->WorldEndUnlockItems, IsEmpty());
    EXPECT_THAT(known, UnorderedElementsAreArray(Config().items.All()));
}

TEST_F(Balance, TheFirstWorldSuitsTheTutorial)
{
    const WorldConfig &world = *worlds[0];
    EXPECT_THAT(NamesIn(world.rerollConfig.rerolls.at(0)), IsSupersetOf({"Cannon", "Machine Gun"}));
    EXPECT_THAT(NamesIn(world.rerollConfig.rerolls.at(1)), Contains("Cannon"));
    EXPECT_THAT(Config().bagItems.Get("cannon").Offsets, ElementsAre(Int2(0, 0), Int2(0, 1)));
    EXPECT_THAT(Config().bagItems.Get("machine_gun").Offsets, ElementsAre(Int2(0, 0), Int2(1, 0)));
    EXPECT_THAT(world.atWhichWaveGridX2, Each(Gt(2)));

    const BSGridConfig &bag = *world.playerShipConfig->gridCfg;
    ASSERT_EQ(bag.Dimension, Int2(3, 6));
    const auto content = [&](int x, int y) {
        // Cells are stored row by row, so 1,2 is entry 2 * 3 + 1 = 7. The width of 3 is fixed
        // here, which is why Dimension is asserted first.
        return bag.InitialState.CellStates.at(y * 3 + x)->CellContentType;
    };
    EXPECT_THAT((std::array{content(1, 2), content(2, 2), content(1, 3), content(1, 4)}),
                Each(CellContentType::Empty));
    EXPECT_EQ(content(0, 1), CellContentType::Locked);

    // Takes the worst case of the first two waves: the ship must survive even if every rammer
    // hits, and the starting gold with both prizes must pay for one new cell.
    int damage = 0, gold = world.StartGoldForThisWorld;
    for (const WaveConfig &wave : {world.waveConfigs[0], world.waveConfigs[1]})
    {
        gold += wave.waveEndGoldPrize;
        for (const TimedEnemyEntry &entry : Entries(wave))
        {
            EXPECT_TRUE(Is(entry.enemyType, "SuicideBoat"));
            damage += entry.count * entry.enemyType->Level(entry.startLevel).damage;
        }
    }
    EXPECT_LT(damage, world.playerShipConfig->BaseStats.MaxHP);
    EXPECT_GE(gold, world.NewGridCostForThisWorld);
}

TEST_F(Balance, PricesRiseAndCoinsComeInPairs)
{
    ForEachWave([](const WorldConfig &, const WaveConfig &wave, int) {
        EXPECT_TRUE(wave.IsBossWave || Value(wave.waveEndGoldPrize, IsPairsOfCoins()));
    });
    for (const WorldConfig *world : worlds)
    {
        SCOPED_TRACE(world->worldName);
        EXPECT_THAT((std::array{world->RerollCostIncrementEachWave, world->NewGridCostIncrementEachWave}),
                    Each(Gt(1)));
        EXPECT_THAT((std::array{world->WorldVictoryPrize, world->WorldDefaetPrize}), Each(IsPairsOfCoins()));
    }
    for (const ItemConfig *item : Config().items.All())
        EXPECT_THAT(item->sellPricesByLevel, Each(IsPairsOfCoins())) << item->itemName;
}

// Players compare items by their power, so a merge must never read as a loss.
TEST_F(Balance, PowerAtLeastDoublesWithEveryMerge)
{
    for (const ItemConfig *item : Config().items.All())
    {
        // Items without stats have no power to compare, and front() below needs at least one
        // entry.
        if (item->levelStats.empty())
            continue;
        std::vector<int> powers;
        for (const UnitStats &stats : item->levelStats)
            powers.push_back(stats.Power);
        // Without this a row of zeros would pass, as 0 is at least twice 0.
        EXPECT_GT(powers.front(), 0) << item->itemName;
        for (std::size_t level = 1; level < powers.size(); ++level)
            EXPECT_GE(powers[level], 2 * powers[level - 1])
                << item->itemName << " at level " << level + 1 << ": " << PrintToString(powers);
    }
}

TEST_F(Balance, TheSkillTreeStartsFreeAndSellsOnlyWhatHasAnEffect)
{
    using enum UnitStatType;
    const std::vector<SkillTreeEntry> &entries = Config().skillTree.Entries;
    ASSERT_THAT(entries, SizeIs(AllOf(Ge(55), Le(65))));
    EXPECT_EQ(entries[0].UpgradePrice, 0);
    for (const SkillTreeEntry &entry : entries)
    {
        SCOPED_TRACE(entry.UpdateTıtleText + ": " + entry.UpgradeDescription);
        const MetaUpgrades &skill = entry.MetaUpgrades;
        if (skill.Type == ItemType::None)
            EXPECT_THAT(skill.otherCategorys,
                        AnyOf(SkillTreeCategory::ShipsHP, SkillTreeCategory::ShieldCapacity));
        else
            EXPECT_THAT(skill.TargetStat, AnyOf(Damage, Cooldown, Range, CritChance, CriticalHitDamage));
        // An upgrade must help: a cooldown has to shrink, by a factor of 0.9 for instance, and any
        // other stat has to grow. A factor of exactly 1 fails both ways.
        EXPECT_TRUE(skill.TargetStat == Cooldown ? skill.statMultiplier < 1 : skill.statMultiplier > 1);
    }
}

TEST_F(Balance, EveryEnemyFindsTheShipAndStopsInSightAndInReach)
{
    constexpr float farthestSpawn = 41;
    float shortestReach = std::numeric_limits<float>::max();
    for (const ItemConfig *item : Config().items.All())
        for (const UnitStats &stats : item->levelStats)
            if (item->category == ItemCategory::Attack)
                shortestReach = std::min(shortestReach, stats.Range);

    for (const auto &[enemy, strategy] : strategies)
        for (const LevelData &level : enemy->levels)
        {
            SCOPED_TRACE(enemy->enemyName);
            EXPECT_GE(level.detectionRange, farthestSpawn);
            if (Is(enemy, "FighterJet") || Is(enemy, "BomberPlane"))
            {
                // In place of the range rules, these two are held to the diameter of their circle,
                // 2 * speed / turn rate in radians. At speed 8 and 90 degrees a second that is 16
                // / 1.57, about 10.2, which fits into 13.
                EXPECT_LT(2 * level.moveSpeed / Radians(level.turnSpeed), openWater) << "its turning circle";
                continue;
            }
            // With 3.05 and 0.75 taken off the 13, attackRange may be at most 9.2. The next line
            // asks that even the weapon with the shortest range, standing in the rearmost cell,
            // still reaches an enemy that has stopped ahead of the bow.
            EXPECT_LE(hullHalfWidth + level.attackRange + rangeSlack, openWater);
            EXPECT_LE(sternToBow + level.attackRange + rangeSlack, shortestReach);
            // A shell bursts at the hull but is measured from the ship's position.
            EXPECT_TRUE(!Is(enemy, "HeavyCruiser") || strategy.at("explosionRadius") > bowLength + 1);
        }
}

TEST_F(Balance, EveryEntryHasSpawnedWhenItsWavesLastGroupStarts)
{
    ForEachWave([](const WorldConfig &, const WaveConfig &wave, int) {
        // The maximum of an empty range is undefined, so the check has to stop here first.
        ASSERT_THAT(wave.enemyTimeline, Not(IsEmpty()));
        const float last = std::ranges::max(wave.enemyTimeline, {}, &TimedEnemyGroup::atSecond).atSecond;
        // The last enemy of an entry comes count - 1 intervals after its group starts: 4 enemies 2
        // seconds apart from second 10 end at 16. In the last group itself only a count of 1 or an
        // interval of 0 can satisfy this.
        for (const TimedEnemyGroup &group : wave.enemyTimeline)
            for (const TimedEnemyEntry &entry : group.entries)
                EXPECT_LE(group.atSecond + entry.interval * static_cast<float>(entry.count - 1), last);
    });
}

TEST_F(Balance, AWaveDiesOnAnUnarmedShipOrSinksIt)
{
    // More than a run's gold buys, and each of them taken to be the most restoring offer.
    constexpr int offersPerPort = 4;
    ForEachWave([this](const WorldConfig &world, const WaveConfig &wave, int index) {
        float damage = 0;
        bool allRam = true;
        for (const TimedEnemyEntry &entry : Entries(wave))
        {
            damage += LastingDamage(entry);
            allRam &= Is(entry.enemyType, "SuicideBoat");
        }
        // The ship is granted four of the best offers for each port up to this wave. At the third
        // wave, index 2, that makes 12, so with 1.75 each the enemies must deal more than 21 a
        // second.
        const float restoring = BestRestoring(world) * static_cast<float>(offersPerPort * (index + 1));
        EXPECT_TRUE(allRam || damage > restoring) << damage << " against " << restoring;
    });
}
} // namespace
} // namespace gw
