/*
 * Checks that the loader reads good data as meant and refuses damaged data with a message that
 * names the file and the place in it. A case copies the tests' data into a temporary folder,
 * damages one thing there, loads the copy and gets back the error without the folder, or an empty
 * text when the load succeeded. Most faults stand in tables of file, text to find, replacement and
 * expected message. Each load starts from a fresh copy, so edits do not add up, but a load that
 * succeeds replaces what Config() and World() return.
 */
#include "engine/core/AssetError.h"
#include "game/support/GameTest.h"
#include "platform/TemporaryFolder.h"

#include <functional>

namespace gw
{
namespace
{
using namespace testing;

constexpr const char *firstWorld = "worlds/1_first_sea.json";

// One edit and the message it must cause. Only the first place where the text of from stands in
// the file is changed. The last member is what follows the file's name in the message: the path of
// a field in some tables, the whole complaint in others.
struct Fault
{
    std::string file, from, to, field;
};

class Loading : public GameTest
{
protected:
    // Loads a copy of the tests' data after `damage` has been done to it. Gives the error without the folder,
    // or nothing when it loads.
    static std::string LoadDamaged(const std::function<void(const TemporaryFolder &)> &damage)
    {
        const TemporaryFolder temporary;
        const std::string folder = temporary.Path();
        std::filesystem::copy(GUNWALE_TEST_DATA, folder, std::filesystem::copy_options::recursive);
        damage(temporary);
        try
        {
            // Only an AssetError is turned into a text. Any other exception leaves this function
            // and fails the case.
            GameConfig::Load(folder);
            return "";
        }
        catch (const AssetError &error)
        {
            // Takes off the folder and the slash behind it, so that the text starts with the
            // file's name. This relies on the message beginning with the full path.
            return std::string(error.what()).substr(folder.size() + 1);
        }
    }

    // The first `from` of one file has become `to`.
    static std::string LoadEdited(const std::string &file, const std::string &from, const std::string &to)
    {
        return LoadDamaged([&](const TemporaryFolder &temporary) {
            std::string text = temporary.Read(file);
            // If the text is not in the file, find() gives npos and replace() throws
            // std::out_of_range. An edit that no longer fits the data therefore fails its case and
            // is not skipped in silence.
            temporary.Write(file, text.replace(text.find(from), from.size(), to));
        });
    }
};

TEST_F(Loading, RecordsPointAtOneAnotherAndKeepTheirDefaults)
{
    // Equal addresses show that the ship refers to the loaded record itself, not to a copy of it.
    EXPECT_EQ(World().playerShipConfig->gridCfg, &Config().bags.Get("bag_1"));
    EXPECT_EQ(World().rerollConfig.rerolls[0].itemSpecs[1].itemConfig->ItemConfig->itemName, "Machine Gun");
    EXPECT_EQ(World().waveConfigs[0].enemyTimeline[0].entries[0].enemyType, &Config().enemies.Get("rammer"));
    EXPECT_EQ(World().waveConfigs[0].enemyTimeline[0].entries[0].count, 1);
    EXPECT_EQ(World().enemyHealthMultiplier, 1);
}

// As the data has always been read: the later value, in the place of the first.
TEST_F(Loading, AKeyThatComesAgainTakesTheLaterValue)
{
    ASSERT_EQ(LoadEdited("items.json", R"("unitId": "Cannon",)", R"("unitId": "Cannon", "itemName": "Gun",)"),
              "");
    // The added name wins because it stands behind the record's own itemName. In the second edit
    // unitID takes its later value but keeps its first place, ahead of size, so it is the field
    // that the error names.
    EXPECT_EQ(Config().items.Get("cannon").itemName, "Gun");
    EXPECT_THAT(
        LoadEdited("items.json", R"("cannon": {)", R"("cannon": {"unitID": 0, "size": 0, "unitID": 1,)"),
        StartsWith("items.json: cannon.unitID: is not a field"));
}

TEST_F(Loading, ALevelKeepsWhatItDoesNotChange)
{
    const std::vector<UnitStats> &cannon = Config().items.Get("cannon").levelStats;
    // The fourth level has a Damage of its own, while its Range is carried over. The rammer's
    // third level likewise must not end up with a speed of 0.
    EXPECT_GT(cannon[3].Damage, cannon[0].Damage);
    EXPECT_EQ(cannon[3].Range, cannon[0].Range);
    EXPECT_GT(Config().enemies.Get("rammer").levels[2].moveSpeed, 0);
}

TEST_F(Loading, ABagIsDrawnTopRowFirstAndItsCopyIsItsOwn)
{
    const BSGridState &authored = Config().bags.Get("bag_1").InitialState;
    const BSGridState copy = authored.Clone();
    ASSERT_EQ(copy.CellStates.at(3)->Index, Int2(0, 1));
    // The states are held by pointer, so a shallow copy would share them, and this change would
    // show up in the authored bag as well.
    copy.CellStates[3]->CellContentType = CellContentType::Full;

    EXPECT_EQ(authored.CellStates[3]->CellContentType, CellContentType::Locked);
    EXPECT_EQ(authored.CellStates[4]->CellContentType, CellContentType::Empty);
}

TEST_F(Loading, ReadsAnOffersLevelAndTheOlderNameOfAnItemsType)
{
    // The level is written behind the item's name, with a space between them. The drone is the
    // third spec of the first offer, hence index 2.
    ASSERT_EQ(LoadEdited(firstWorld, R"("drone")", R"("drone Level3")"), "");
    EXPECT_EQ(World().rerollConfig.rerolls[0].itemSpecs[2].level, RerollItemLevel::Level3);

    // The older key fills the same field, so renaming the first type key must change nothing in
    // the loaded cannon.
    ASSERT_EQ(LoadEdited("items.json", R"("type")", R"("attackType")"), "");
    EXPECT_EQ(Config().items.Get("cannon").type, ItemType::Cannon);
}

TEST_F(Loading, AFaultIsReportedWithItsFileAndField)
{
    // The rows cover broken syntax, unknown fields and names, wrong types and counts, numbers used
    // twice and references to things that do not exist. When two records share ConfigID 1, the
    // machine gun is reported and not the cannon, which had the number first. Cell 3,0 is refused
    // because the bag's columns run from 0 to 2.
    const Fault faults[] = {
        {"ships.json", "{", "{,", "line 1, column 2: did not expect \",\" there"},
        {"items.json", R"("unitId")", R"("unitID")", "cannon.unitID"},
        {"items.json", R"("Attack")", R"("Assault")", "cannon.category"},
        {"items.json", R"("Damage": 10)", R"("Damage": "10")", "cannon.levelStats[0].Damage"},
        {"items.json", R"("Damage": 10)", R"("Damage": -10)", "cannon.levelStats"},
        {"items.json", R"("levelStats": [)", R"("levelStats": [{},)", "cannon.levelStats"},
        {"items.json", "items/cannon_icon_2", "items/canon", "cannon.iconsByLevel[1]"},
        {"bag_items.json", R"("Prefab": "items/cannon")", R"("Prefab": "canon")", "cannon.Prefab"},
        {"bag_items.json", R"("ConfigID": 2)", R"("ConfigID": 1)", "machine_gun.ConfigID"},
        {"bag_items.json", "[[0, 0], [0, 1]]", "[[0, 1], [0, 0]]", "cannon.Offsets"},
        {"bag_items.json", R"("ItemConfig": "cannon")", R"("ItemConfig": "cell_key")", "cannon.ItemConfig"},
        {"bags.json", R"("CellStates")",
         R"("ItemStates": [{"ConfigID": 1, "CellIndices": [[3, 0]]}], "CellStates")",
         "bag_1.InitialState.ItemStates"},
        {"bags.json", R"("###")", R"("##")", "bag_1.InitialState.CellStates[0]"},
        {"ships.json", R"("bag_1")", R"("sack")", "ship_1.gridCfg"},
        {"ships.json", R"("MaxHP": 100)", R"("MaxHP": 1e10)", "ship_1.BaseStats.MaxHP"},
        {"enemies.json", R"("levels": [)", R"("levels": [{},)", "rammer.levels"},
        {"enemies.json", R"("backOffset")", R"("offset")", "torpedo_boat.attackStrategy.offset"},
        {"enemies.json", "SuicideBoatStrategySO", "Charge", "rammer.attackStrategy.type"},
        {firstWorld, R"("waveConfigs")", R"("waves")", "waves"},
        {firstWorld, R"(["ports/tropical_1"])", "[]", "portsOfWorld"},
        {firstWorld, R"("rerollConfig": [)", R"("rerollConfig": [[],)", "rerollConfig[0]"},
        {firstWorld, R"("drone")", R"("cell_key Level2")", "rerollConfig[0][2]"},
        {firstWorld, R"("worldIndex": 0)", R"("worldIndex": 1)", "worldIndex"},
        {firstWorld, "{", R"({"enemyHealthMultiplier": 5.5,)", "enemyHealthMultiplier"},
        {firstWorld, R"("enemyType": "rammer",)", "", "waveConfigs[0].enemyTimeline[0].entries[0].enemyType"},
        {firstWorld, R"("Up")", R"("Up", "startLevel": "Level4")",
         "waveConfigs[0].enemyTimeline[0].entries[0].startLevel"}};
    // Only the start is compared, so a row that names cannon.levelStats also accepts a message
    // about an entry below it.
    for (const auto &[file, from, to, field] : faults)
        EXPECT_THAT(LoadEdited(file, from, to), StartsWith(file + ": " + field));
}

// Each family of numbers on both sides of its range, and a float beyond any float. The range applies to what
// a field left out brings in as well.
TEST_F(Loading, ANumberOutsideItsRangeIsRefusedWithItsFileAndField)
{
    // The closing brace is part of this text, so that a replacement can add fields to the entry
    // before it closes.
    const std::string entry = R"("spawnPosition": "Up"})";
    const std::string wave = R"({"waveEndGoldPrize": 20,)";
    // One more than the largest signed 64-bit integer, 9223372036854775807. The decimal point
    // makes it a floating-point number in JSON.
    const std::string twoToThe63 = "9223372036854775808.0";
    // 1e39 fits into a double but not into a float, whose largest value is about 3.4e38. The row
    // that takes turnSpeed out expects the same field as the one that sets it to 0, since a
    // default is checked like a written value.
    const Fault faults[] = {
        {"items.json", "[2, 4, 8, 16]", "[-2, 4, 8, 16]", "cannon.sellPricesByLevel"},
        {"items.json", "[2, 4, 8, 16]", "[2, 4, 8, 1000000]", "cannon.sellPricesByLevel"},
        {"items.json", R"("category")", R"("howManyEnemiesRandomTarget": 0, "category")",
         "cannon.howManyEnemiesRandomTarget"},
        {"bag_items.json", R"("ConfigID": 2)", R"("ConfigID": -2)", "machine_gun.ConfigID"},
        {"bag_items.json", "[[0, 0], [0, 1]]", "[[0, 0], [0, 100]]", "cannon.Offsets"},
        {"items.json", R"("Damage": 10)", R"("Damage": )" + twoToThe63, "cannon.levelStats[0].Damage"},
        {"items.json", R"("CriticalHitDamage": 2)", R"("CriticalHitDamage": 1001)",
         "cannon.levelStats[0].CriticalHitDamage"},
        {"bags.json", R"("Dimension": [3, 6])", R"("Dimension": [3, -6])", "bag_1.Dimension"},
        {"ships.json", R"("MaxHP": 100)", R"("MaxHP": 0)", "ship_1.BaseStats.MaxHP"},
        {"ships.json", R"("aoeCooldown": 10)", R"("aoeCooldown": )" + twoToThe63,
         "ship_1.BaseStats.missileAttackStats.aoeCooldown"},
        {"enemies.json", R"("maxHP": 10)", R"("maxHP": -1)", "rammer.levels[0].maxHP"},
        {"enemies.json", R"("damage": 10)", R"("damage": -1)", "rammer.levels[1].damage"},
        {"enemies.json", R"("maxHP": 20)", R"("maxHP": 2000000)", "rammer.levels[1].maxHP"},
        {"enemies.json", R"("moveSpeed": 5)", R"("moveSpeed": 0)", "rammer.levels[0].moveSpeed"},
        {"enemies.json", R"("turnSpeed": 200)", R"("turnSpeed": 0)", "rammer.levels[0].turnSpeed"},
        {"enemies.json", R"("turnSpeed": 200, )", "", "rammer.levels[0].turnSpeed"},
        {"enemies.json", R"("attackCooldown": 2)", R"("attackCooldown": 0)",
         "rammer.levels[0].attackCooldown"},
        {"enemies.json", R"("detectionRange": 60)", R"("detectionRange": 0)",
         "rammer.levels[0].detectionRange"},
        {"enemies.json", R"("projectileSpeed": 14)", R"("projectileSpeed": )" + twoToThe63,
         "gunboat.levels[0].projectileSpeed"},
        {"enemies.json", R"("projectileSpeed": 14)", R"("projectileSpeed": 1e39)",
         "gunboat.levels[0].projectileSpeed"},
        {"enemies.json", R"("attackIdleVibes": false)", R"("attackIdleVibes": false, "attackSwayPeriod": 0)",
         "rammer.attackSwayPeriod"},
        {"enemies.json", "[2, 2]", "[0, 2]", "cruiser.gridSize"},
        {"enemies.json", R"("dronesPerTick": 1)", R"("dronesPerTick": 1000000000)",
         "carrier.attackStrategy.dronesPerTick"},
        {"enemies.json", R"("dronesPerTick": 1)", R"("dronesPerTick": 0)",
         "carrier.attackStrategy.dronesPerTick"},
        {"enemies.json", R"("arriveThreshold": 0.6)", R"("arriveThreshold": 0)",
         "torpedo_boat.attackStrategy.arriveThreshold"},
        {"enemies.json", R"("shellSpeed": 12)", R"("shellSpeed": )" + twoToThe63,
         "cruiser.attackStrategy.shellSpeed"},
        {firstWorld, R"("worldId": 11)", R"("worldId": -1)", "worldId"},
        {firstWorld, R"("StartGoldForThisWorld": 100)", R"("StartGoldForThisWorld": -1)",
         "StartGoldForThisWorld"},
        {firstWorld, R"("RerollCostForThisWorld": 10)", R"("RerollCostForThisWorld": -1)",
         "RerollCostForThisWorld"},
        {firstWorld, R"("NewGridCostIncrementEachWave": 1.5)",
         R"("NewGridCostIncrementEachWave": )" + twoToThe63, "NewGridCostIncrementEachWave"},
        {firstWorld, R"("WorldVictoryPrize": 50)", R"("WorldVictoryPrize": 10000000)", "WorldVictoryPrize"},
        {firstWorld, R"("WorldDefaetPrize": 10)", R"("WorldDefaetPrize": -1)", "WorldDefaetPrize"},
        {firstWorld, R"("waveEndGoldPrize": 20)", R"("waveEndGoldPrize": 10000000)",
         "waveConfigs[0].waveEndGoldPrize"},
        {firstWorld, R"("waveEndGoldPrize": 20)", R"("waveEndGoldPrize": -1)",
         "waveConfigs[0].waveEndGoldPrize"},
        {firstWorld, wave, R"({"InitialDelayTime": 1e9,)", "waveConfigs[0].InitialDelayTime"},
        {firstWorld, wave, R"({"obstacleSpawns": [{"count": 1000000}],)",
         "waveConfigs[0].obstacleSpawns[0].count"},
        {firstWorld, wave, R"({"obstacleSpawns": [{"spawnInterval": -1}],)",
         "waveConfigs[0].obstacleSpawns[0].spawnInterval"},
        {firstWorld, R"("atSecond": 0)", R"("atSecond": -1)", "waveConfigs[0].enemyTimeline[0].atSecond"},
        {firstWorld, entry, R"("spawnPosition": "Up", "count": -1})",
         "waveConfigs[0].enemyTimeline[0].entries[0].count"},
        {firstWorld, entry, R"("spawnPosition": "Up", "count": 1000000})",
         "waveConfigs[0].enemyTimeline[0].entries[0].count"},
        {firstWorld, entry, R"("spawnPosition": "Up", "interval": -1})",
         "waveConfigs[0].enemyTimeline[0].entries[0].interval"},
        {"worlds/2_second_sea.json", "[1]", "[-1]", "atWhichWaveGridX2"},
        {"skill_tree.json", R"("statMultiplier": 1.2)", R"("statMultiplier": 1e9)",
         "Entries[0].MetaUpgrades.statMultiplier"},
        {"skill_tree.json", R"("statMultiplier": 1.2)", R"("statMultiplier": 0)",
         "Entries[0].MetaUpgrades.statMultiplier"},
        {"skill_tree.json", R"("UpgradePrice": 20)", R"("UpgradePrice": -1)", "Entries[1].UpgradePrice"}};
    // The colon behind the field makes the match exact: a message about
    // cannon.levelStats[0].Damage would not pass for cannon.levelStats.
    for (const auto &[file, from, to, field] : faults)
        EXPECT_THAT(LoadEdited(file, from, to), StartsWith(file + ": " + field + ": "));
}

// A weapon without stats never hurts, and an item card without its level's icon cannot be drawn.
TEST_F(Loading, WhatPlayCannotDoWithoutMustBeThere)
{
    // As an Income item the key may go without levelStats. Turned into an Attack item it may not.
    EXPECT_THAT(LoadEdited("items.json", R"("category": "Income")", R"("category": "Attack")"),
                StartsWith("items.json: cell_key.levelStats: must hold four entries"));
    // A list that is emptied, one that is left out and one that is too short give three different
    // messages. The last is reported for the bag item, in bag_items.json, although the edit was
    // made in items.json.
    EXPECT_THAT(
        LoadEdited(
            "items.json",
            R"("items/cannon_icon_1", "items/cannon_icon_2", "items/cannon_icon_3", "items/cannon_icon_4")",
            ""),
        StartsWith("items.json: cannon.iconsByLevel: must not be empty"));
    EXPECT_THAT(LoadEdited("items.json", R"("iconsByLevel": ["items/cell_key_icon"],)", ""),
                StartsWith("items.json: cell_key.iconsByLevel: is missing"));
    EXPECT_THAT(LoadEdited("items.json", R"(, "items/cannon_icon_4")", ""),
                StartsWith("bag_items.json: cannon.ItemConfig: needs one of its iconsByLevel"));
    EXPECT_EQ(LoadDamaged([](const TemporaryFolder &data) { data.Write("skill_tree.json", "{}"); }),
              "skill_tree.json: Entries: is missing");
}

// Every template that play instantiates for an item or an enemy is named, where the item or the enemy uses
// it: the tests' drone, which strikes by itself, names no projectile, and their rammer, which fires nothing,
// no bullet.
TEST_F(Loading, ATemplateThatPlayNeedsMustBeNamed)
{
    // The removed text includes its comma, so what remains is still valid JSON and the error comes
    // from the absent field, not from the syntax.
    const Fault faults[] = {
        {"items.json", R"("projectilePrefab": "shots/cannon",)", "", "cannon.projectilePrefab: is missing"},
        {"items.json", R"("ItemCard": "hud/item_card",)", "", "cannon.ItemCard: is missing"},
        {"items.json", R"("ItemInfoPanelPrefab": "hud/item_info",)", "",
         "cannon.ItemInfoPanelPrefab: is missing"},
        {"items.json",
         R"("mergeParticles": ["effects/merge_1", "effects/merge_2", "effects/merge_3", "effects/merge_4"],)",
         "", "cannon.mergeParticles: is missing"},
        {"enemies.json", R"("bulletPrefab": "enemy_shots/bullet", )", "",
         "gunboat.levels[0].bulletPrefab: is missing"},
        {"enemies.json", R"("bulletPrefab": "enemy_shots/torpedo", )", "",
         "torpedo_boat.levels[0].bulletPrefab: is missing"}};
    for (const auto &[file, from, to, problem] : faults)
        EXPECT_THAT(LoadEdited(file, from, to), StartsWith(file + ": " + problem));
}

// A list that drives more work in play than its length has its own limit, far beyond any world's; the reader
// refuses a list or an object of any other kind beyond one of its own.
TEST_F(Loading, AListTooLongIsRefusedWithItsPlaceBeforeItIsRead)
{
    // So many copies of an entry, each followed by a comma, as they go at the head of a list.
    const auto copies = [](int count, const std::string &entry) {
        std::string list;
        for (int copy = 0; copy < count; ++copy)
            list += entry + ", ";
        return list;
    };
    const std::string entry = R"({"enemyType": "rammer"})";
    const std::string group = R"({"entries": [{"enemyType": "rammer"}]})";
    // The copies go in front of what a list already holds, so 100 groups and the existing one
    // exceed the limit of 100. The offer loses its first cannon, gains 11 and keeps at least two
    // others, which makes 13 against 12. The offsets come to 1 + 255 + 1 = 257. The field x does
    // not exist, yet its length is what the message names, so the size is checked before the name.
    const Fault faults[] = {
        {firstWorld, R"("enemyTimeline": [)", R"("enemyTimeline": [)" + copies(100, group),
         "waveConfigs[0].enemyTimeline: must hold at most 100 entries"},
        {firstWorld, R"("entries": [)", R"("entries": [)" + copies(50, entry),
         "waveConfigs[0].enemyTimeline[0].entries: must hold at most 50 entries"},
        {firstWorld, R"(["cannon", )", "[" + copies(11, R"("cannon")"),
         "rerollConfig[0]: must hold at most 12 entries"},
        {"bag_items.json", "[[0, 0], [0, 1]]", "[[0, 0], " + copies(255, "[0, 1]") + "[0, 1]]",
         "cannon.Offsets: must hold at most 256 entries"},
        {"items.json", "[2, 4, 8, 16]", "[" + copies(10'000, "0") + "0]",
         "cannon.sellPricesByLevel: holds more than 10000 entries"},
        {"items.json", R"("itemName": "Cannon",)",
         R"("x": [)" + copies(10'000, "{}") + R"({}], "itemName": "Cannon",)",
         "cannon.x: holds more than 10000 entries"}};
    for (const auto &[file, from, to, problem] : faults)
        EXPECT_EQ(LoadEdited(file, from, to), file + ": " + problem);

    std::string keys;
    // These are k0 to k9998. With k9999 they make 10000, and the file's own ships take the count
    // over the limit. The last check leaves k9999 out and cuts k0 off, so that k1 is the first key
    // and the first to be refused.
    for (int key = 0; key < 9'999; ++key)
        keys += fmt::format(R"("k{}": 0, )", key);
    EXPECT_EQ(LoadEdited("ships.json", "{", "{" + keys + R"("k9999": 0, )"),
              "ships.json: holds more than 10000 keys");
    // At the limit every key is read, in the order of the file.
    EXPECT_EQ(LoadEdited("ships.json", "{", "{" + keys.substr(keys.find(R"("k1")"))),
              "ships.json: k1: must be an object");
}

// A refusal quotes what it found, made printable and cut short, so that it stays one short line.
TEST_F(Loading, AFileThatIsNotJsonIsRefusedInTheGamesOwnWords)
{
    const std::string millionDigits(1'000'000, '9');
    const Fault faults[] = {
        {"ships.json", R"("ship_1")", "\"ship\xff_1\"",
         R"(line 2, column 8: holds a byte that is not UTF-8: "\"ship\xff")"},
        {"ships.json", R"("ship_1")", "\xff\xfe",
         R"(line 2, column 3: holds a byte that is not UTF-8: "\xff")"},
        {"ships.json", R"("ship_1")", R"("ship_1" "ship_2")",
         R"(line 2, column 19: did not expect "\"ship_2\"" there)"},
        {"ships.json", R"("ship_1")", "shipshape",
         R"(line 2, column 3: holds something that is no value: "s")"},
        {"ships.json", R"("ship_1")", "\"ship" + std::string(100, 'x') + "\n",
         R"(line 2, column 108: holds a text with a control character or a bad escape: "\"ship)" +
             std::string(42, 'x') + "...\""},
        {"ships.json", R"("MaxHP": 100)", R"("MaxHP": )" + millionDigits,
         "line 4, column 28: holds a number too long to be read: \"" + std::string(48, '9') + "...\""},
        {"ships.json", R"("MaxHP": 100)", R"("MaxHP": 1.)" + millionDigits,
         "line 4, column 28: holds a number too long to be read: \"1." + std::string(46, '9') + "...\""},
        {"ships.json", R"("MaxHP": 100)", R"("MaxHP": 1e400)",
         "line 4, column 28: holds a number too large to be read: \"1e400\""}};
    for (const auto &[file, from, to, problem] : faults)
        EXPECT_EQ(LoadEdited(file, from, to), file + ": " + problem);
    // The text breaks off after 11 characters, so its end is reported as column 12.
    EXPECT_EQ(LoadDamaged([](const TemporaryFolder &data) { data.Write("ships.json", "{\"ship_1\": "); }),
              "ships.json: line 1, column 12: ends before its data is complete");
    EXPECT_EQ(LoadDamaged([](const TemporaryFolder &data) {
                  // The length is given because the text holds zero bytes, at which a plain C
                  // string would end. There are two bytes of byte order mark, then two braces with
                  // a zero byte behind each, 6 in all.
                  data.Write("ships.json", std::string("\xff\xfe{\0}\0", 6));
              }),
              "ships.json: is written in UTF-16, and the game reads only UTF-8");
    // A name that the data gives is quoted printable too.
    EXPECT_THAT(LoadEdited("items.json", R"("Attack")", R"("Att\u0007ck")"),
                StartsWith(R"(items.json: cannon.category: "Att\x07ck" is not one of)"));
}

TEST_F(Loading, AWorldThatIsMissingOrOutOfPlaceIsNamed)
{
    // With index 0 gone there is no faulty file to name, so the message gives the folder and the
    // world file that comes next.
    EXPECT_EQ(
        LoadDamaged([](const TemporaryFolder &data) { std::filesystem::remove(data.Path() / firstWorld); }),
        "worlds: holds no world of worldIndex 0, to come before 2_second_sea.json");
    // A mistyped index is its own file's, wherever it stands.
    const Fault faults[] = {
        {"worlds/2_second_sea.json", R"("worldIndex": 1)", R"("worldIndex": 2)", "must be 1"},
        {"worlds/2_second_sea.json", R"("worldIndex": 1)", R"("worldIndex": 999)", "must be 1"},
        {"worlds/3_last_sea.json", R"("worldIndex": 2)", R"("worldIndex": 3)", "must be 2"}};
    // The expected index follows from the file's place in the order: the second file must hold 1
    // and the third 2. It does not matter whether the wrong number is the next one or as far off
    // as 999.
    for (const auto &[file, from, to, problem] : faults)
        EXPECT_THAT(LoadEdited(file, from, to), StartsWith(file + ": worldIndex: " + problem));
}

// A weapon that could cycle without pause would fire, and its bar divide, without end; an easier world is
// allowed.
TEST_F(Loading, TheEdgesOfAWeaponsCycleAndOfAWorldsToughness)
{
    EXPECT_THAT(LoadEdited("items.json", R"("Cooldown": 2)", R"("Cooldown": 0)"),
                StartsWith("items.json: cannon.levelStats[0].Cooldown: must be at least 0.05"));
    // The longer text finds an item that restores, and HasSubstr leaves open which one it is. The
    // lower limit thus holds for such items as well as for the cannon.
    EXPECT_THAT(LoadEdited("items.json", R"("Increaseamount": 2, "Cooldown": 2)",
                           R"("Increaseamount": 2, "Cooldown": 0.01)"),
                HasSubstr(".levelStats[0].Cooldown: must be at least 0.05"));
    ASSERT_EQ(LoadEdited(firstWorld, "{", R"({"enemyHealthMultiplier": 0.5,)"), "");
    // 0.5 is exact in binary, so the float can be compared for equality.
    EXPECT_EQ(World().enemyHealthMultiplier, 0.5f);
    EXPECT_THAT(
        LoadEdited(firstWorld, "{", R"({"enemyHealthMultiplier": 0.05,)"),
        StartsWith(std::string(firstWorld) + ": enemyHealthMultiplier: must be a number from 0.1 to 5"));
}

// What a damaged disk may hold in place of a data file.
TEST_F(Loading, AFileThatCannotBeDataIsRefusedBeforeItIsParsed)
{
    // Removes the file first, since a folder cannot be created under a name that is still taken,
    // and then lets the given function put something else there.
    const auto replaced = [](const std::string &file,
                             const std::function<void(const std::filesystem::path &)> &by) {
        return LoadDamaged([&](const TemporaryFolder &data) {
            std::filesystem::remove(data.Path() / file);
            by(data.Path() / file);
        });
    };
    // Gives back a function with its own copy of the text, because it runs after this call has
    // returned. Binary mode keeps the bytes and their number as given.
    const auto written = [](const std::string &text) {
        return [text](const std::filesystem::path &file) { std::ofstream(file, std::ios::binary) << text; };
    };
    // A reader that went one call deeper for each bracket could run out of stack at this depth.
    constexpr int deep = 100'000;
    const std::string deeplyNested = std::string(deep, '[') + std::string(deep, ']');

    EXPECT_EQ(replaced("bags.json",
                       [](const std::filesystem::path &file) { std::filesystem::create_directory(file); }),
              "bags.json: is a folder, not a file");
    EXPECT_EQ(replaced(firstWorld,
                       [](const std::filesystem::path &file) { std::filesystem::create_directory(file); }),
              std::string(firstWorld) + ": is a folder, not a file");
    // 17 << 20 is 17825792, so the file is about 1 MB over the limit. The spaces leave it valid
    // JSON, which means that the size has to be noticed before the content.
    EXPECT_EQ(replaced("ships.json", written("{}" + std::string(17 << 20, ' '))),
              "ships.json: is larger than 16 MB");
    // The brackets stand where an enemy's name was, yet the depth is reported and not a wrong
    // type, so the nesting is checked before the fields are.
    EXPECT_EQ(LoadEdited("enemies.json", R"("Rammer")", deeplyNested),
              "enemies.json: nests lists and objects more than 64 deep");
    // Brackets inside a text, escaped quotes among them, nest nothing.
    EXPECT_EQ(LoadEdited("enemies.json", R"("Rammer")", '"' + std::string(100, '[') + R"(\"[[[[")"), "");
}
} // namespace
} // namespace gw
