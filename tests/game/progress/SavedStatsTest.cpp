/*
 * Checks how unit and ship stats are seeded from the configs, saved as JSON, read back and raised
 * by skills. StartWith replaces the engine, fills the store and then builds the three managers, so
 * the configs must be adjusted before it is called. From there a test compares the managers' live
 * stats with the text they have stored under unit_save and ship_save. Much of the code feeds in
 * damaged saves: what can be read must survive, the rest is seeded anew, and the warnings must
 * name it.
 */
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

// Every level starts with the same stats; a test that needs levels to differ changes levelStats
// itself.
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
        // The texts are captured by value because the initializer runs later, when the scene
        // starts. They have to be in the store before the managers look for their saves.
        Scenes::AddInitializer([stored] {
            for (const auto &[key, text] : stored)
                Preferences::SetText(key, text);
        });
        Scenes::Add("Menu", [this] {
            Node::Create("Saves").Add<SaveManager>();
            // The managers get pointers to the fixture's own configs. The order here is also the
            // order of the saved records: four levels of the cannon at 0 to 3, then press from 4
            // and repair from 8.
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
        return GameSaveData::FromJson(Preferences::GetText(key)).value().document;
    }
    static int Hull(ShipType type) { return ShipManager::Instance()->GetShipData(type)->stats.MaxHP; }

    ItemConfig cannon =
        Item(ItemType::Cannon, ItemSupportType::None, {.Damage = 10, .Increaseamount = 2, .Power = 3});
    // Both support items have the type None, so only supportType tells them apart.
    ItemConfig press = Item(ItemType::None, ItemSupportType::CoinGen, {.Increaseamount = 2});
    ItemConfig repair = Item(ItemType::None, ItemSupportType::HPRepair, {.Increaseamount = 7});
    PlayerShipConfig sloop = ShipWithHull(ShipType::Type1, 15);
    PlayerShipConfig frigate = ShipWithHull(ShipType::Type2, 7);
};

TEST(SaveDocument, IsOneCompactLineInDeclaredOrder)
{
    // The values are given by position, so they follow the declared order of the fields. Whole
    // floats keep a decimal point, as in 20.0, while integers such as Level have none.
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
    // One third has no exact decimal form, 1e-45f becomes the smallest positive float, and
    // statLimit is the highest value a save may hold. Too few printed digits would change some of
    // them on the way back.
    for (const float value : {1.0f / 3, 7.038531e-26f, 1e-45f, 123456.79f, static_cast<float>(statLimit)})
    {
        GameSaveData data;
        data.units.emplace_back().stats.Damage = value;
        EXPECT_EQ(GameSaveData::FromJson(data.ToJson()).value().document.units.at(0).stats.Damage, value);
    }
}

TEST(SaveDocument, DefaultsWhatIsMissingAndIgnoresWhatIsUnknown)
{
    // The unknown keys hold a number and an array, and neither may disturb the reading. Range is
    // written as a whole number although it is a float.
    const auto data =
        GameSaveData::FromJson(R"({"pets":1,"units":[{"level":2,"stats":{"Range":4,"Luck":[]}}]})");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->document.units.at(0).level, 2);
    EXPECT_EQ(data->document.units.at(0).stats, UnitStats{.Range = 4});
}

TEST_F(SavedStats, TheFirstStartSeedsEveryKindAndSupportItemsKeepTheirOwnStats)
{
    // Without any level stats the cannon must still get records, filled with default values.
    cannon.levelStats.clear();
    StartWith();

    EXPECT_EQ(UnitManager::StatsOf(cannon, 3), UnitStats());
    EXPECT_EQ(UnitManager::StatsOf(press, 3).Increaseamount, 2);
    EXPECT_EQ(UnitManager::StatsOf(repair, 3).Increaseamount, 7);
    EXPECT_EQ(UnitManager::Instance()->GetUnitData(repair, 0)->SupportType, ItemSupportType::HPRepair);
    // Three items with four levels each make 12 records.
    EXPECT_THAT(Stored("unit_save").units, SizeIs(12));
    EXPECT_EQ(Stored("ship_save").ships.at(1).shipType, ShipType::Type2);
    // The ship is identified by the record's own shipType; the one inside its stats is stored as
    // the default, although the config sets it there too.
    EXPECT_EQ(Stored("ship_save").ships.at(1).stats.shipType, ShipType{});

    // No config has the type Laser, so the lookup finds nothing and leaves one warning.
    EXPECT_FALSE(UnitManager::Instance()->GetUnitData(ItemType::Laser, 0));
    EXPECT_THAT(warnings, ElementsAre("[UnitManager] Save'de unit yok: Laser"));
}

TEST_F(SavedStats, MissingLevelsAreSeededAndSavedOnesKept)
{
    // Item type 2 is the cannon. The save holds only its level 1 and only the second ship, so all
    // other records have to come from the configs.
    StartWith({{"unit_save", R"({"units":[{"ItemType":2,"level":1,"stats":{"Damage":99.0}}]})"},
               {"ship_save", R"({"ships":[{"shipType":2,"stats":{"MaxHP":500}}]})"}});

    EXPECT_EQ(UnitManager::StatsOf(cannon, 0).Damage, 10);
    EXPECT_EQ(UnitManager::StatsOf(cannon, 1).Damage, 99);
    EXPECT_THAT(Stored("unit_save").units, SizeIs(12));
    EXPECT_EQ(Hull(ShipType::Type1), 15);
    EXPECT_EQ(Hull(ShipType::Type2), 500);
}

TEST_F(SavedStats, WhatCannotBeReadIsPutAsideAndSeededAnew)
{
    // Each text leaves nothing usable, for a different reason. The 100,000 nested brackets could
    // exhaust the stack of a recursive reader. 4294967296 is 2 to the power of 32 and would wrap
    // to level 0 in 32 bits. 1e39 does not fit a float, while 3e38 does but exceeds statLimit.
    // Level 4 is one past the last level, 3.
    const std::pair<std::string, std::string> broken[] = {
        {"unit_save", R"({"units":[{"ItemType":2,)"},
        {"unit_save", "null"},
        {"unit_save", "\xff\xfe"},
        {"unit_save", std::string(100'000, '[') + std::string(100'000, ']')},
        {"unit_save", R"({"units":{}})"},
        {"unit_save", R"({"units":[null]})"},
        {"unit_save", R"({"units":[{"ItemType":2,"level":4294967296,"stats":{"Damage":5}}]})"},
        {"unit_save", R"({"units":[{"ItemType":2,"stats":{"Damage":"high"}}]})"},
        {"unit_save", R"({"units":[{"ItemType":2,"stats":{"Damage":1e39}}]})"},
        {"unit_save", R"({"units":[{"ItemType":2,"stats":{"Damage":3e38}}]})"},
        {"unit_save", R"({"units":[{"ItemType":2,"stats":[]}]})"},
        {"unit_save", R"({"units":[{"ItemType":2,"level":4,"stats":{"Damage":5}}]})"},
        {"ship_save", "ahoy"},
        {"ship_save", R"({"ships":[{"shipType":1,"stats":{"MaxHP":0}}]})"},
        {"ship_save", R"({"ships":[{"shipType":1.5,"stats":{"MaxHP":9}}]})"},
        {"ship_save",
         R"({"ships":[{"shipType":1,"stats":{"MaxHP":15,"missileAttackStats":{"aoeDamage":true}}}]})"}};
    for (const auto &[key, text] : broken)
    {
        // One of the texts is 200,000 characters long, so the trace shows just its beginning.
        SCOPED_TRACE(text.substr(0, 80));
        // Warnings pile up over the cases, and each case expects exactly one.
        warnings.clear();
        StartWith({{key, text}});

        // The original text is kept unchanged under a second key, so seeding does not destroy it.
        EXPECT_EQ(Preferences::GetText(key + ".unreadable"), text);
        EXPECT_THAT(warnings, ElementsAre(HasSubstr(key)));
        EXPECT_EQ(UnitManager::StatsOf(cannon, 0).Damage, 10);
        EXPECT_EQ(Hull(ShipType::Type1), 15);
        EXPECT_EQ(ShipManager::Instance()->GetShipData(ShipType::Type1)->stats.missileAttackStats.aoeDamage,
                  sloop.BaseStats.missileAttackStats.aoeDamage);
    }
}

TEST_F(SavedStats, AStatThatCannotBeReadIsSeededAloneAndEveryOtherUpgradeKept)
{
    // The four records fail in different ways: a Damage given as text, a negative Cooldown, a
    // level of 0.5 and, in the last, nothing at all. A bad stat costs only that stat, but a bad
    // level costs the whole record, since it no longer says where it belongs. The second ship's
    // 231.5 is no whole number of hit points.
    StartWith({{"unit_save", R"({"units":[{"ItemType":2,"level":0,"stats":{"Damage":"7","Power":99}},)"
                             R"({"ItemType":2,"level":1,"stats":{"Damage":58.8,"Cooldown":-1}},)"
                             R"({"ItemType":2,"level":0.5,"stats":{"Damage":70}},)"
                             R"({"ItemType":2,"level":3,"stats":{"Damage":80}}]})"},
               {"ship_save", R"({"ships":[{"shipType":1,"stats":{"MaxHP":231}},)"
                             R"({"shipType":2,"stats":{"MaxHP":231.5,"ShieldCapacity":30}}]})"}});
    // The extra frames must not add warnings or change the stats.
    Step(10);

    // Damage comes from the config, Power from the save.
    EXPECT_EQ(UnitManager::StatsOf(cannon, 0), (UnitStats{.Damage = 10, .Power = 99}));
    EXPECT_EQ(UnitManager::StatsOf(cannon, 1), (UnitStats{.Damage = 58.8f, .Cooldown = 0}));
    EXPECT_EQ(UnitManager::StatsOf(cannon, 2), cannon.levelStats[2]);
    EXPECT_EQ(UnitManager::StatsOf(cannon, 3).Damage, 80);
    EXPECT_EQ(Hull(ShipType::Type1), 231);
    EXPECT_EQ(Hull(ShipType::Type2), 7);
    EXPECT_EQ(ShipManager::Instance()->GetShipData(ShipType::Type2)->stats.ShieldCapacity, 30);
    EXPECT_THAT(warnings,
                ElementsAre(AllOf(HasSubstr("unit_save"),
                                  HasSubstr("units[0].stats.Damage, units[1].stats.Cooldown, "
                                            "units[2], which"),
                                  HasSubstr("unit_save.unreadable")),
                            AllOf(HasSubstr("ship_save"), HasSubstr("ships[1].stats.MaxHP, which"))));

    // After quitting, the store must still hold the upgrades that were kept.
    engine->Quit();
    EXPECT_EQ(Stored("unit_save").units.at(1).stats.Damage, 58.8f);
    EXPECT_EQ(Stored("ship_save").ships.at(0).stats.MaxHP, 231);
}

TEST_F(SavedStats, AWeaponThatCyclesKeepsAPauseBetweenShotsWhateverItsSaveSays)
{
    // Here the config has a cooldown above zero, so a saved 0 is replaced by the 2 from the
    // config, while a short but positive 0.5 stays. In the fixture's default cannon the cooldown
    // is 0 and remains valid.
    cannon.levelStats.assign(itemLevelCount, UnitStats{.Damage = 10, .Cooldown = 2});
    StartWith({{"unit_save", R"({"units":[{"ItemType":2,"level":0,"stats":{"Damage":12,"Cooldown":0}},)"
                             R"({"ItemType":2,"level":1,"stats":{"Damage":14,"Cooldown":0.5}}]})"}});
    Step(10);

    EXPECT_EQ(UnitManager::StatsOf(cannon, 0), (UnitStats{.Damage = 12, .Cooldown = 2}));
    EXPECT_EQ(UnitManager::StatsOf(cannon, 1), (UnitStats{.Damage = 14, .Cooldown = 0.5f}));
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("units[0].stats.Cooldown, which")));
}

TEST_F(SavedStats, RecordsThatTheGameNeverUsesAreLeftOutAndALongListIsCutShort)
{
    std::string units = R"({"ItemType":2,"level":1,"stats":{"Damage":58.8}})";
    std::string ships = R"({"shipType":1,"stats":{"MaxHP":231}})";
    // Each round doubles the list, so ten rounds give 1024 copies of the same record. Only the
    // first can count; the others repeat its level or its ship.
    for (int copy = 0; copy < 10; ++copy)
    {
        units += ',' + units;
        ships += ',' + ships;
    }
    StartWith({{"unit_save", R"({"units":[)" + units + "]}"}, {"ship_save", R"({"ships":[)" + ships + "]}"}});

    EXPECT_EQ(UnitManager::StatsOf(cannon, 1).Damage, 58.8f);
    EXPECT_EQ(Hull(ShipType::Type1), 231);
    // The warning names five entries and counts the rest. Five and 139 make 144, far fewer than
    // the 1023 surplus copies, because a list is read only up to a limit. For ships that limit is
    // 3: two repeats are named and everything after them is one entry.
    EXPECT_THAT(warnings,
                ElementsAre(HasSubstr("units[1], units[2], units[3], units[4], units[5] and 139 more"),
                            HasSubstr("ships[1], ships[2], ships beyond the first 3, which")));
    EXPECT_THAT(Stored("unit_save").units, SizeIs(12));
    EXPECT_THAT(Stored("ship_save").ships, SizeIs(2));
}

TEST_F(SavedStats, AWeaponSkillScalesOneStatOfEveryLevelAndRoundsHalvesToEven)
{
    // 5 * 1.5 is 7.5 and becomes 8, while the other levels have 3 * 1.5 = 4.5, which becomes 4.
    // Rounding halves up would give 5 there, so the two values together pin down the rule.
    cannon.levelStats[3].Power = 5;
    StartWith();
    Buy(UnitStatType::Damage, 1.2f);
    Buy(UnitStatType::IncreaseAmount, 2);
    Buy(UnitStatType::Power, 1.5f);

    const GameSaveData stored = Stored("unit_save");
    EXPECT_EQ(stored.units.at(0).stats, (UnitStats{.Damage = 12, .Increaseamount = 4, .Power = 4}));
    EXPECT_EQ(stored.units.at(3).stats, (UnitStats{.Damage = 12, .Increaseamount = 4, .Power = 8}));
    // Record 4 is the first level of press. It has an Increaseamount too, but the skill was for
    // the cannon and must not touch it.
    EXPECT_EQ(stored.units.at(4).stats, press.levelStats[0]);
}

TEST_F(SavedStats, AShipSkillScalesEveryShipAndDropsFractions)
{
    StartWith();
    // 15 * 1.1 is 16.5 and 7 * 1.1 is 7.7. They become 16 and 7, where rounding to the nearest
    // would turn the second into 8.
    Buy({ItemType::Cannon, UnitStatType::None, SkillTreeCategory::ShipsHP, 1.1f});
    // With neither a stat nor a category this skill must change nothing, and a factor of 5 would
    // show clearly if it did.
    Buy({ItemType::Cannon, UnitStatType::None, SkillTreeCategory::none, 5});

    EXPECT_EQ(Stored("ship_save").ships.at(0).stats.MaxHP, 16);
    EXPECT_EQ(Stored("ship_save").ships.at(1).stats.MaxHP, 7);
    EXPECT_EQ(UnitManager::StatsOf(cannon, 0), cannon.levelStats[0]);
}

TEST_F(SavedStats, UpgradesStopAtTheLimitsSoTheNextStartStillReadsThem)
{
    StartWith();
    // 10 * 3e38 is beyond the range of a float, so the limit has to hold even when the product
    // becomes infinite. Power is an integer and must be limited before the conversion.
    Buy(UnitStatType::Damage, 3e38f);
    Buy(UnitStatType::Power, 3e38f);
    Buy({{}, {}, SkillTreeCategory::ShipsHP, 3e38f});
    // The arguments are evaluated before the call, so both texts are read from the old store
    // before StartWith replaces the engine.
    StartWith(
        {{"unit_save", Preferences::GetText("unit_save")}, {"ship_save", Preferences::GetText("ship_save")}});

    EXPECT_EQ(UnitManager::StatsOf(cannon, 0).Damage, statLimit);
    EXPECT_EQ(UnitManager::StatsOf(cannon, 0).Power, statLimit);
    EXPECT_EQ(Hull(ShipType::Type1), statLimit);
}

TEST_F(SavedStats, TheManagersOutliveTheMenuAndItsDuplicates)
{
    StartWith();
    // The address is kept to show later that the very same record is still in use, not a rebuilt
    // one with equal values.
    const UnitStats *stats = &UnitManager::StatsOf(cannon, 0);
    // Loading the scene again creates a second set of managers, which has to give way to the
    // first.
    Scenes::Load("Menu");
    Step(3);

    EXPECT_THAT(Scenes::FindAll<UnitManager>(), SizeIs(1));
    EXPECT_EQ(&UnitManager::StatsOf(cannon, 0), stats);
    // Doubling 15 to 30 shows that the remaining ship manager still applies upgrades and saves
    // them.
    Buy({{}, {}, SkillTreeCategory::ShipsHP, 2});
    EXPECT_EQ(Stored("ship_save").ships.at(0).stats.MaxHP, 30);
}
} // namespace
} // namespace gw
