#include "engine/core/AssetError.h"
#include "game/support/GameTest.h"
#include "platform/TemporaryFolder.h"

namespace gw
{
namespace
{
using namespace testing;

constexpr const char *firstWorld = "worlds/1_first_sea.json";

class Loading : public GameTest
{
protected:
    // Loads a copy of the tests' data in which the first `from` of one file has become `to`. Gives the error
    // without the folder, or nothing when it loads.
    static std::string LoadEdited(const std::string &file, const std::string &from, const std::string &to)
    {
        const TemporaryFolder temporary;
        const std::string folder = temporary.Path();
        std::filesystem::copy(GUNWALE_TEST_DATA, folder, std::filesystem::copy_options::recursive);
        std::string text = temporary.Read(file);
        temporary.Write(file, text.replace(text.find(from), from.size(), to));
        try
        {
            GameConfig::Load(folder);
            return "";
        }
        catch (const AssetError &error)
        {
            return std::string(error.what()).substr(folder.size() + 1);
        }
    }
};

TEST_F(Loading, RecordsPointAtOneAnotherAndKeepTheirDefaults)
{
    EXPECT_EQ(World().playerShipConfig->gridCfg, &Config().bags.Get("bag_1"));
    EXPECT_EQ(World().rerollConfig.rerolls[0].itemSpecs[1].itemConfig->ItemConfig->itemName, "Machine Gun");
    EXPECT_EQ(World().waveConfigs[0].enemyTimeline[0].entries[0].enemyType, &Config().enemies.Get("rammer"));
    EXPECT_EQ(World().waveConfigs[0].enemyTimeline[0].entries[0].count, 1);
    EXPECT_EQ(World().enemyHealthMultiplier, 1);
}

TEST_F(Loading, ALevelKeepsWhatItDoesNotChange)
{
    const std::vector<UnitStats> &cannon = Config().items.Get("cannon").levelStats;
    EXPECT_GT(cannon[3].Damage, cannon[0].Damage);
    EXPECT_EQ(cannon[3].Range, cannon[0].Range);
    EXPECT_GT(Config().enemies.Get("rammer").levels[2].moveSpeed, 0);
}

TEST_F(Loading, ABagIsDrawnTopRowFirstAndItsCopyIsItsOwn)
{
    const BSGridState &authored = Config().bags.Get("bag_1").InitialState;
    const BSGridState copy = authored.Clone();
    ASSERT_EQ(copy.CellStates.at(3)->Index, Int2(0, 1));
    copy.CellStates[3]->CellContentType = CellContentType::Full;

    EXPECT_EQ(authored.CellStates[3]->CellContentType, CellContentType::Locked);
    EXPECT_EQ(authored.CellStates[4]->CellContentType, CellContentType::Empty);
}

TEST_F(Loading, ReadsAnOffersLevelAndTheOlderNameOfAnItemsType)
{
    ASSERT_EQ(LoadEdited(firstWorld, R"("drone")", R"("drone Level3")"), "");
    EXPECT_EQ(World().rerollConfig.rerolls[0].itemSpecs[2].level, RerollItemLevel::Level3);

    ASSERT_EQ(LoadEdited("items.json", R"("type")", R"("attackType")"), "");
    EXPECT_EQ(Config().items.Get("cannon").type, ItemType::Cannon);
}

TEST_F(Loading, AFaultIsReportedWithItsFileAndField)
{
    const struct
    {
        std::string file, from, to, field;
    } faults[] = {
        {"ships.json", "{", "{,", "[json.exception.parse_error"},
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
    for (const auto &[file, from, to, field] : faults)
        EXPECT_THAT(LoadEdited(file, from, to), StartsWith(file + ": " + field));
}
} // namespace
} // namespace gw
