/*
 * Measures how the water, ports, islands and flotsam move past the ship, which cells of the
 * navigation grid an island takes, and how the sea is tiled. Speeds are found by stepping the game
 * and comparing positions, so each measurement also moves the scene on, and the order of the
 * checks matters. Things that sail off are removed, which the tests follow through a Ref that
 * turns false. The tiling test swaps the folder of the art and has to put it back.
 */
#include "content/sea/Seas.h"
#include "engine/assets/Atlas.h"
#include "engine/core/AssetError.h"
#include "engine/core/Clock.h"
#include "engine/render/SpriteView.h"
#include "engine/render/TrailView.h"
#include "engine/scene/Scenes.h"
#include "game/navigation/GridManager.h"
#include "game/sea/CubicPattern.h"
#include "game/sea/Island.h"
#include "game/sea/MovingEntity.h"
#include "game/sea/Port.h"
#include "game/ship/PlayerShipController.h"
#include "game/support/GameTest.h"
#include "platform/TemporaryFolder.h"

#include <nlohmann/json.hpp>

namespace gw
{
namespace
{
using namespace testing;

class Sea : public GameTest
{
protected:
    // Without enemies the battle goes on for as long as a test needs to watch the sea.
    Sea() { SetCalmWaves(); }

    static Node &Water() { return Scenes::Find<CubicPattern>()->GetNode(); }

    // In units a second toward the stern.
    float SpeedOf(const Node &node)
    {
        constexpr float seconds = 0.2f;
        const float z = node.Position().z;
        StepSeconds(seconds);
        return (z - node.Position().z) / seconds;
    }

    static Island &AddIsland(Vec3 position)
    {
        Island &island = *World().islands[0].Instantiate(position).Get<Island>();
        island.Init(0, 0);
        return island;
    }
};

TEST_F(Sea, APortComesUpStopsTheWaterAndLeavesWithTheBattle)
{
    StartRun();
    const Ref<Port> port = Port::Active();
    EXPECT_THAT(port->GetNode().Position() - Ship().GetNode().Position(), IsNear({-5, 0, 15}, 0.5f));
    // Lets one frame pass first, so that the measurement starts with the port already moving.
    Step();
    EXPECT_NEAR(SpeedOf(port->GetNode()), 3, 0.01f);
    EXPECT_NEAR(SpeedOf(Water()), 2, 0.01f);

    // The steps go on while the time scale is 0, so a port that ignored the scale would still move
    // here.
    Clock::SetTimeScale(0);
    EXPECT_EQ(SpeedOf(port->GetNode()), 0);
    Clock::SetTimeScale(1);

    OpenBag();
    EXPECT_NEAR(Distance(port->GetNode().Position(), Ship().GetNode().Position()), 13, 0.06f);
    EXPECT_EQ(SpeedOf(Water()), 0);

    StartBattle();
    EXPECT_NEAR(SpeedOf(port->GetNode()), 5, 0.01f);
    StepSeconds(10);
    EXPECT_FALSE(port);
}

TEST_F(Sea, TheWaterLoopsAndStandsStillOnceTheRunIsOver)
{
    StartBattle();
    const Ref<Port> port = Port::Active();
    const float z = Water().Position().z;
    // Eight seconds hold a whole number of loops, so the water is back where it was, although it
    // has flowed the whole time.
    StepSeconds(8);
    EXPECT_NEAR(Water().Position().z, z, 0.1f);

    Ship().Die();
    EXPECT_EQ(SpeedOf(Water()), 0);
    // The port was still leaving when the ship died. It goes at once, not when it has drifted out
    // of sight.
    EXPECT_FALSE(port);
}

TEST_F(Sea, AnIslandBlocksItsLandButNotItsShallows)
{
    StartBattle();
    // Stops the drift, so the island stays on the centre of its cell while its size changes.
    // Frames still pass, and in them the island marks its cells anew.
    Clock::SetTimeScale(0);
    const GridXZ<int> &grid = GridManager::Instance()->Grid();
    Island &island = AddIsland(grid.GetCellCenter(4, 6));
    const Vec2 picture = island.rend->GetSprite().WorldSize();
    // Scales the island so that its picture measures exactly the given width and depth, and
    // returns the first and the last cell it then holds, which are opposite corners of the block.
    const auto cover = [&](float width, float depth) {
        island.GetNode().SetLocalScale({width / picture.x, depth / picture.y, 1});
        Step(2);
        return std::pair(island.LastOccupiedCells().front(), island.LastOccupiedCells().back());
    };

    EXPECT_EQ(cover(6, 4), std::pair(Int2(3, 5), Int2(5, 7)));
    EXPECT_EQ(cover(2, 2), std::pair(Int2(3, 6), Int2(5, 6))) << "too narrow to shrink";
    EXPECT_EQ(grid.GetValue(4, 6), 1);
    // This cell belonged to the first, larger block, from (3, 5) to (5, 7), so it also shows that
    // an island gives back the cells it no longer covers.
    EXPECT_EQ(grid.GetValue(4, 5), 0);
}

TEST_F(Sea, AnIslandKeepsItsOwnPaceOnlyNearTheOriginAndIsRemovedAstern)
{
    StartBattle();
    const Ref<Island> island = AddIsland({-8, 0, -15});
    island->speedMultiplier = 2;
    // Twice the usual 5. During this measurement the island goes from z -15 to -17 and is still
    // near enough to keep its own pace; half a second later it is not, and drifts with the rest.
    EXPECT_NEAR(SpeedOf(island->GetNode()), 10, 0.01f);
    StepSeconds(0.5f);
    EXPECT_NEAR(SpeedOf(island->GetNode()), 5, 0.01f);
    EXPECT_TRUE(StepUntil([&] { return !island; }, 10));
}

TEST_F(Sea, FrozenTimeHoldsTheWaterTheIslandsAndTheShipWithItsWake)
{
    StartBattle();
    const Node &island = AddIsland({-8, 0, -15}).GetNode();
    StepSeconds(0.5f);
    const Node &ship = *Ship().VisualRoot();
    const TrailView &wake = *Ship().GetNode().GetInChildren<TrailView>();
    const auto places = [&] {
        return std::vector{Water().Position(), island.Position(), ship.Position(), wake.GetNode().Position()};
    };

    Clock::SetTimeScale(0);
    // One frame for the stop to take hold, before the places are noted that have to stay exactly
    // the same.
    Step();
    const std::vector<Vec3> frozen = places();
    StepSeconds(1);
    EXPECT_EQ(places(), frozen);
    EXPECT_TRUE(wake.IsEmitting());

    Clock::SetTimeScale(1);
    StepSeconds(0.2f);
    // Compares pair by pair, so each of the four has to have moved again, not just one of them.
    EXPECT_THAT(places(), Pointwise(Ne(), frozen));
}

// The water is tiled with copies of one picture, so a picture that has shrunk would make a sea of millions.
TEST_F(Sea, TheWaterIsRefusedByNameWhenItsTileIsTooSmallToCoverItInAThousand)
{
    namespace fs = std::filesystem;
    const fs::path art = platform.assetFolder + "/art";
    const nlohmann::json manifest = nlohmann::json::parse(std::ifstream(art / "sheets.json"));
    const struct
    {
        double side;
        // 0 stands for a sea that must be refused. A side five times shorter needs 25 times the
        // tiles, so 40 at 1000 become 1000 at 200, which is the most that is allowed.
        int tiles;
    } cases[] = {{1000, 40}, {200, 1000}, {199.9, 0}, {1, 0}};
    for (const auto &[side, tiles] : cases)
    {
        // The pictures stay where they are; only the manifest's size of the water changes.
        const TemporaryFolder folder;
        nlohmann::json damaged = manifest;
        for (nlohmann::json &sheet : damaged)
        {
            // The manifest names its sheets beside itself, so the folder needs them too, and links
            // spare copying them.
            fs::create_symlink(art / (sheet["name"].get<std::string>() + ".sheet"),
                               folder.Path() / (sheet["name"].get<std::string>() + ".sheet"));
            for (nlohmann::json &sprite : sheet["sprites"])
                if (sprite["name"] == "seas/tropical/water")
                    sprite["size"] = {side, side};
        }
        folder.Write("sheets.json", damaged.dump());
        Atlas::UseFolder(folder.Path());

        if (!tiles)
        {
            EXPECT_THAT(
                [] { BuildSea("tropical"); },
                ThrowsMessage<AssetError>(StrEq(
                    (folder.Path() / "sheets.json").string() +
                    ": seas/tropical/water.size: must be at least 200 art units across to tile the sea")))
                << side;
            continue;
        }
        Node &sea = BuildSea("tropical");
        const auto isWater = [](const Node *tile) { return tile->Name() == "seas/tropical/water"; };
        EXPECT_EQ(std::ranges::count_if(sea.Children().front()->Children(), isWater), tiles) << side;
        sea.Destroy();
    }
    // The folder of the last case has gone out of scope, so the atlas must not be left pointing at
    // it.
    Atlas::UseFolder(art);
}

TEST_F(Sea, FlotsamDriftsUntilItHasLeftTheView)
{
    StartBattle();
    StepSeconds(1);
    const Ref<Node> flotsam = Node::Create("Flotsam");
    flotsam->SetPosition({5, 0, -30});
    flotsam->Add<SpriteView>(Sprite::Get("fx/foam"));
    flotsam->Add<MovingEntity>().speedMultiplier = 2;
    // Twice the usual 5, as for an island. At that pace it is about 20 units further astern when
    // the time below runs out.
    EXPECT_NEAR(SpeedOf(*flotsam), 10, 0.01f);
    EXPECT_TRUE(StepUntil([&] { return !flotsam; }, 1.9f));
}
} // namespace
} // namespace gw
