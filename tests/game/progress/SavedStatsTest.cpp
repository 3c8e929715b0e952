#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "game/config/GameConfig.h"
#include "game/config/StatLimits.h"
#include "game/progress/SaveManager.h"
#include "game/progress/ShipManager.h"
#include "game/progress/UnitManager.h"
#include "support/EngineTest.h"

#include <limits>

namespace gw
{
namespace
{
using namespace testing;

ItemConfig Item(ItemType type, ItemSupportType supportType, UnitStats stats)
{
    ItemConfig item;
    item.type = type;
    item.supportType = supportType;
    item.levelStats.assign(itemLevelCount, stats);
    return item;
}

PlayerShipConfig ShipWithHull(ShipType type, int hull)
{
    PlayerShipConfig ship;
    ship.shipType = ship.BaseStats.shipType = type;
    ship.BaseStats.MaxHP = hull;
    return ship;
}

// The three managers alone, on a cannon, two support items and two ships.
class SavedStats : public EngineTest
{
protected:
    // Starts the game afresh with only these texts in the store.
    void StartWith(std::vector<std::pair<std::string, std::string>> stored = {})
    {
        ReplaceEngine();
        Scenes::AddInitializer([stored] {
            for (const auto &[key, text] : stored)
                Preferences::SetText(key, text);
        });
        Scenes::Add("Menu", [this] {
            Node::Create("Saves").Add<SaveManager>();
            Node::Create("Units").Add<UnitManager>().allUnitConfigs = {&cannon, &press, &repair};
            Node::Create("Ships").Add<ShipManager>().allShipConfigs = {&sloop, &frigate};
        });
        Step();
    }

    static void Buy(MetaUpgrades skill)
    {
        UnitManager::Instance()->UpgradeUnitStat(skill, skill.otherCategorys, skill.TargetStat,
                                                 skill.statMultiplier);
    }
    static void Buy(UnitStatType stat, float multiplier) { Buy({ItemType::Cannon, stat, {}, multiplier}); }
    static GameSaveData Stored(std::string_view key)
    {
        return GameSaveData::FromJson(Preferences::GetText(key)).value();
    }
    static int Hull(ShipType type) { return ShipManager::Instance()->GetShipData(type)->stats.MaxHP; }

    ItemConfig cannon =
        Item(ItemType::Cannon, ItemSupportType::None, {.Damage = 10, .Increaseamount = 2, .Power = 3});
    ItemConfig press = Item(ItemType::None, ItemSupportType::CoinGen, {.Increaseamount = 2});
    ItemConfig repair = Item(ItemType::None, ItemSupportType::HPRepair, {.Increaseamount = 7});
    PlayerShipConfig sloop = ShipWithHull(ShipType::Type1, 15);
    PlayerShipConfig frigate = ShipWithHull(ShipType::Type2, 7);
};

TEST(SaveDocument, IsOneCompactLineInDeclaredOrder)
{
    GameSaveData data;
    data.units.push_back(
        {ItemType::Cannon, ItemSupportType::None, 1, {20, 1.2f, 5, 0, 0, 0, 0, 1.5f, 5, 0.1f, 7}});
    data.ships.push_back({ShipType::Type3, {{}, {}, 100, 10, 20, {5, 3, 2}}});
    EXPECT_EQ(
        data.ToJson(),
        R"({"units":[{"ItemType":2,"SupportType":0,"level":1,"stats":{"Damage":20.0,"Cooldown":1.2,"Level":5,)"
        R"("Range":0.0,"EffectDuration":0.0,"EffectStrength":0.0,"IncomePerKill":0,"CriticalHitDamage":1.5,)"
        R"("CritChance":5.0,"Increaseamount":0.1,"Power":7}}],"ships":[{"shipType":3,"stats":{"shipType":0,)"
        R"("Icon":null,"MaxHP":100,"ShieldAmount":10,"ShieldCapacity":20,"missileAttackStats":{"aoeDamage":5,)"
        R"("aoeRadius":3,"aoeCooldown":2.0}}}],"gameStats":[]})");
}

TEST(SaveDocument, ReadsFloatsBackExactly)
{
    for (const float value : {1.0f / 3, 7.038531e-26f, 1e20f, 1e-45f, std::numeric_limits<float>::max()})
    {
        GameSaveData data;
        data.units.emplace_back().stats.Damage = value;
        EXPECT_EQ(GameSaveData::FromJson(data.ToJson()).value().units.at(0).stats.Damage, value);
    }
}

TEST(SaveDocument, DefaultsWhatIsMissingAndIgnoresWhatIsUnknown)
{
    const auto data =
        GameSaveData::FromJson(R"({"pets":1,"units":[{"level":2,"stats":{"Range":4,"Luck":[]}}]})");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->units.at(0).level, 2);
    EXPECT_EQ(data->units.at(0).stats, UnitStats{.Range = 4});
}

TEST_F(SavedStats, TheFirstStartSeedsEveryKindAndSupportItemsKeepTheirOwnStats)
{
    cannon.levelStats.clear();
    StartWith();

    EXPECT_EQ(UnitManager::StatsOf(cannon, 3), UnitStats());
    EXPECT_EQ(UnitManager::StatsOf(press, 3).Increaseamount, 2);
    EXPECT_EQ(UnitManager::StatsOf(repair, 3).Increaseamount, 7);
    EXPECT_EQ(UnitManager::Instance()->GetUnitData(repair, 0)->SupportType, ItemSupportType::HPRepair);
    EXPECT_THAT(Stored("unit_save").units, SizeIs(12));
    EXPECT_EQ(Stored("ship_save").ships.at(1).shipType, ShipType::Type2);
    EXPECT_EQ(Stored("ship_save").ships.at(1).stats.shipType, ShipType{});

    EXPECT_FALSE(UnitManager::Instance()->GetUnitData(ItemType::Laser, 0));
    EXPECT_THAT(warnings, ElementsAre("[UnitManager] Save'de unit yok: Laser"));
}

TEST_F(SavedStats, MissingLevelsAreSeededAndSavedOnesKept)
{
    StartWith({{"unit_save", R"({"units":[{"ItemType":2,"level":1,"stats":{"Damage":99.0}}]})"},
               {"ship_save", R"({"ships":[{"shipType":2,"stats":{"MaxHP":500}}]})"}});

    EXPECT_EQ(UnitManager::StatsOf(cannon, 0).Damage, 10);
    EXPECT_EQ(UnitManager::StatsOf(cannon, 1).Damage, 99);
    EXPECT_THAT(Stored("unit_save").units, SizeIs(12));
    EXPECT_EQ(Hull(ShipType::Type1), 15);
    EXPECT_EQ(Hull(ShipType::Type2), 500);
}

TEST_F(SavedStats, ADocumentThatCannotBePlayedIsPutAsideAndSeededAnew)
{
    const std::pair<std::string, std::string> broken[] = {
        {"unit_save", R"({"units":[{"ItemType":2,)"},
        {"unit_save", "null"},
        {"unit_save", "\xff\xfe"},
        {"unit_save", std::string(100'000, '[') + std::string(100'000, ']')},
        {"unit_save", R"({"units":{}})"},
        {"unit_save", R"({"units":[null]})"},
        {"unit_save", R"({"units":[{"level":4294967296}]})"},
        {"unit_save", R"({"units":[{"stats":{"Damage":"high"}}]})"},
        {"unit_save", R"({"units":[{"stats":{"Damage":1e39}}]})"},
        {"unit_save", R"({"units":[{"stats":{"Damage":3e38}}]})"},
        {"unit_save", R"({"units":[{"stats":{"Cooldown":-1}}]})"},
        {"unit_save", R"({"units":[{"stats":{"Increaseamount":500000}}]})"},
        {"ship_save", "ahoy"},
        {"ship_save", R"({"ships":[{"shipType":1,"stats":{"MaxHP":0}}]})"},
        {"ship_save", R"({"ships":[{"shipType":1,"stats":{"MaxHP":9,"ShieldCapacity":2147483647}}]})"}};
    for (const auto &[key, text] : broken)
    {
        SCOPED_TRACE(text.substr(0, 80));
        warnings.clear();
        StartWith({{key, text}});

        EXPECT_EQ(Preferences::GetText(key + ".unreadable"), text);
        EXPECT_THAT(warnings, ElementsAre(HasSubstr(key)));
        EXPECT_EQ(Stored("unit_save").units.at(0).stats.Damage, 10);
        EXPECT_EQ(Stored("ship_save").ships.at(0).stats.MaxHP, 15);
    }
}

TEST_F(SavedStats, AWeaponSkillScalesOneStatOfEveryLevelAndRoundsHalvesToEven)
{
    cannon.levelStats[3].Power = 5;
    StartWith();
    Buy(UnitStatType::Damage, 1.2f);
    Buy(UnitStatType::IncreaseAmount, 2);
    Buy(UnitStatType::Power, 1.5f);

    const GameSaveData stored = Stored("unit_save");
    EXPECT_EQ(stored.units.at(0).stats, (UnitStats{.Damage = 12, .Increaseamount = 4, .Power = 4}));
    EXPECT_EQ(stored.units.at(3).stats, (UnitStats{.Damage = 12, .Increaseamount = 4, .Power = 8}));
    EXPECT_EQ(stored.units.at(4).stats, press.levelStats[0]);
}

TEST_F(SavedStats, AShipSkillScalesEveryShipAndDropsFractions)
{
    StartWith();
    Buy({ItemType::Cannon, UnitStatType::None, SkillTreeCategory::ShipsHP, 1.1f});
    Buy({ItemType::Cannon, UnitStatType::None, SkillTreeCategory::none, 5});

    EXPECT_EQ(Stored("ship_save").ships.at(0).stats.MaxHP, 16);
    EXPECT_EQ(Stored("ship_save").ships.at(1).stats.MaxHP, 7);
    EXPECT_EQ(UnitManager::StatsOf(cannon, 0), cannon.levelStats[0]);
}

TEST_F(SavedStats, UpgradesStopAtTheLimitsSoTheNextStartStillReadsThem)
{
    StartWith();
    Buy(UnitStatType::Damage, 3e38f);
    Buy(UnitStatType::Power, 3e38f);
    Buy({{}, {}, SkillTreeCategory::ShipsHP, 3e38f});
    StartWith(
        {{"unit_save", Preferences::GetText("unit_save")}, {"ship_save", Preferences::GetText("ship_save")}});

    EXPECT_EQ(UnitManager::StatsOf(cannon, 0).Damage, statLimit);
    EXPECT_EQ(UnitManager::StatsOf(cannon, 0).Power, statLimit);
    EXPECT_EQ(Hull(ShipType::Type1), statLimit);
}

TEST_F(SavedStats, TheManagersOutliveTheMenuAndItsDuplicates)
{
    StartWith();
    const UnitStats *stats = &UnitManager::StatsOf(cannon, 0);
    Scenes::Load("Menu");
    Step(3);

    EXPECT_THAT(Scenes::FindAll<UnitManager>(), SizeIs(1));
    EXPECT_EQ(&UnitManager::StatsOf(cannon, 0), stats);
    Buy({{}, {}, SkillTreeCategory::ShipsHP, 2});
    EXPECT_EQ(Stored("ship_save").ships.at(0).stats.MaxHP, 30);
}
} // namespace
} // namespace gw
