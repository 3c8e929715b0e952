/*
 * Checks how the grid maps positions to cells, how it counts occupants and which routes the
 * pathfinder finds across it. The scene creates both managers, and the helpers reach them through
 * their instances, so Start has to run first. Routes depend on the occupancy that a test sets in
 * the grid beforehand.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "game/navigation/GridManager.h"
#include "game/navigation/Pathfinding.h"
#include "support/EngineTest.h"

namespace gw
{
namespace
{
using namespace testing;

// The default grid of 20 by 20, reaching from (-10, -30) to (10, -10).
class Navigation : public EngineTest
{
protected:
    Navigation()
    {
        Scenes::Add("Sea", [] {
            Node &node = Node::Create("Navigation");
            node.Add<GridManager>().GridOrigin = &node.AddChild("Origin", {-10, 0, -30});
            node.Add<Pathfinding>();
        });
        Start();
    }

    static GridXZ<int> &Grid() { return GridManager::Instance()->Grid(); }
    // Cells are one unit wide and cell 0 begins at -10 and -30, so cell (2, 0) has its centre at
    // (-7.5, -29.5).
    static Vec3 Center(int x, int z) { return Vec3(x - 9.5f, 0, z - 29.5f); }
    static std::vector<Vec3> Path(Vec3 from, Vec3 to) { return Pathfinding::Instance()->FindPath(from, to); }
};

TEST_F(Navigation, ABorderBelongsToTheHigherCellAndNothingIsClamped)
{
    EXPECT_EQ(Grid().GetXZ({-9, 5, -28}), Int2(1, 2));
    // Just outside the left edge gives -1, where cutting off the fraction would give 0. The far
    // edge gives 20, one past the last cell.
    EXPECT_EQ(Grid().GetXZ({-10.01f, 0, -10}), Int2(-1, 20));
    EXPECT_FALSE(Grid().IsWalkable(-1, 0));
    EXPECT_FALSE(Grid().IsWalkable(0, 20));
}

TEST_F(Navigation, ACellIsFreeOnceEverybodyHasLeft)
{
    // Releasing a free cell must not take its count below zero, or the next occupant would only
    // bring it back to 0.
    Grid().SetOccupied(0, 19, false);
    Grid().SetOccupied(0, 19, true);
    // The area covers x -1 to 0 and z 19 to 20, so only (0, 19) lies on the grid and rises to 2.
    // With x * 20 + z as an index, (0, 20) would hit the slot of (1, 0).
    Grid().SetOccupiedArea(-1, 19, {2, 2}, true);
    EXPECT_EQ(Grid().GetValue(0, 19), 2);
    EXPECT_TRUE(Grid().IsWalkable(1, 0)) << "the overhang wrapped round";

    Grid().SetOccupied(0, 19, false);
    EXPECT_FALSE(Grid().IsWalkable(0, 19));
    Grid().SetOccupied(0, 19, false);
    EXPECT_TRUE(Grid().IsWalkable(0, 19));
}

TEST_F(Navigation, ADebugLabelLiesFlatWhereItIsPut)
{
    const Node &label = GridXZ<int>::CreateWorldText("3", Center(2, 2), 20, colors::white).GetNode();
    EXPECT_EQ(label.Parent(), &GridManager::Instance()->GetNode());
    EXPECT_LT(Distance(label.Position(), Center(2, 2)), 0.001f);
    EXPECT_LT(Distance(label.Rotation() * axis::up, axis::forward), 0.001f);
}

TEST_F(Navigation, ARouteRunsThroughCellCentresFromTheNearestCell)
{
    EXPECT_THAT(Path({-50, 0, -50}, Center(2, 0)), ElementsAre(Center(0, 0), Center(1, 0), Center(2, 0)));
    // Both points lie in the same cell, so the route is that one centre.
    EXPECT_THAT(Path(Center(4, 4), Center(4, 4) + Vec3(0.3f)), ElementsAre(Center(4, 4)));
}

TEST_F(Navigation, ARouteTakesTheShortWayRoundAWallBetweenOccupiedEnds)
{
    // The wall fills x 5 from z 3 to 12. Passing it at z 2 takes 3 + 4 + 3 = 10 steps, so 11
    // cells; passing it at z 13 would take 20 steps.
    Grid().SetOccupiedArea(5, 3, {1, 10}, true);
    Grid().SetOccupied(3, 5, true);
    Grid().SetOccupied(7, 5, true);

    const std::vector<Vec3> path = Path(Center(3, 5), Center(7, 5));
    ASSERT_THAT(path, SizeIs(11));
    EXPECT_THAT(path, Contains(Center(5, 2)));
    EXPECT_EQ(path.back(), Center(7, 5));
    // A distance of exactly 1 rules out diagonal steps and gaps.
    for (std::size_t i = 1; i < path.size(); ++i)
        EXPECT_EQ(Distance(path[i - 1], path[i]), 1);
}

TEST_F(Navigation, AnEndThatIsWalledInHasNoRoute)
{
    // Only the four straight neighbours are blocked. The diagonal ones stay free, so a route could
    // exist only by cutting a corner.
    for (const Int2 cell : {Int2(9, 10), Int2(11, 10), Int2(10, 9), Int2(10, 11)})
        Grid().SetOccupied(cell.x, cell.y, true);
    EXPECT_THAT(Path(Center(0, 0), Center(10, 10)), IsEmpty());
}
} // namespace
} // namespace gw
