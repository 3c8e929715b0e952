/*
 * Covers the player's ship as a target and as a body in the water: how damage is split between
 * shield and hull, what a port restores, how another ship is swapped in, which cells it holds
 * while it rocks, and how its wake flows. The battles have no enemies, so the damage comes from
 * the tests alone.
 */
#include "engine/physics/Collider.h"
#include "engine/render/TrailView.h"
#include "game/bag/BSGrid.h"
#include "game/navigation/GridManager.h"
#include "game/ship/PlayerFakeWake.h"
#include "game/ship/PlayerShipController.h"
#include "game/support/GameTest.h"

namespace gw
{
namespace
{
using namespace testing;

class PlayerShip : public GameTest
{
protected:
    PlayerShip() { SetCalmWaves(); }
};

TEST_F(PlayerShip, TheShieldTakesWhatItCanAndTheHullTheRest)
{
    StartBattle();
    const struct
    {
        // In the third case a hit of 10 meets a shield of 3: the shield drops to 0 and the hull
        // loses the other 7.
        int shield, hit, shieldLeft, hullLost;
    } cases[] = {{10, 4, 6, 0}, {10, 10, 0, 0}, {3, 10, 0, 7}, {0, 10, 0, 10}};
    for (const auto &each : cases)
    {
        Ship().Health = 100;
        Ship().currentShield = each.shield;
        Ship().TakeDamage(each.hit);
        EXPECT_EQ(Ship().currentShield, each.shieldLeft);
        EXPECT_EQ(Ship().Health, 100 - each.hullLost);
    }

    // The last case left 90 of the hull and no shield, so 89 leave 1 and the battle goes on. The
    // next single point ends it.
    Ship().TakeDamage(89);
    EXPECT_EQ(Game().CurrentPhaseType(), PhaseType::Battle);
    Ship().TakeDamage(1);
    EXPECT_EQ(Game().CurrentPhaseType(), PhaseType::Lose);
}

TEST_F(PlayerShip, APortRefillsTheShieldButNotTheHull)
{
    // Starts the shield low, so that the later 20 can only come from the port. The hit of 50 uses
    // up a shield of 20 and costs the hull 30, and the hull stays at 70.
    Config().ships[0].BaseStats.ShieldAmount = 5;
    StartRun();
    EXPECT_EQ(Ship().currentShield, 5);
    StartBattle();
    Ship().TakeDamage(50);
    ClearWave();
    OpenBag();
    EXPECT_EQ(Ship().currentShield, 20);
    EXPECT_EQ(Ship().Health, 70);
}

TEST_F(PlayerShip, AnotherTypeOfShipComesWithItsOwnBerthHullAndBag)
{
    // The second world has to be open before it can be chosen, and its ship differs from the first
    // one's.
    storedAtStart.emplace_back("WorldLocked_1", 0);
    StartRun();
    EXPECT_THAT(Grid().GetNode().Position(), IsNear({-1, 0, -23.75f}));
    const Ref<Node> oldVisual = Ship().VisualRoot();
    Worlds().SetCurrentWorld(1);
    // Init builds the ship anew for the current world, so it has to follow the change of world.
    // The old visual is gone after the next frame.
    Ship().Init();
    Step();

    EXPECT_FALSE(oldVisual);
    EXPECT_EQ(Ship().GetNode().Position().z, -21.27f);
    EXPECT_EQ(Ship().Health, 200);
    EXPECT_THAT(Grid().Cells, SizeIs(24));
}

TEST_F(PlayerShip, RocksInBattleHoldsEachOfItsCellsOnceAndLiesStraightInPort)
{
    StartBattle();
    StepSeconds(1.1f);
    const Node &visual = *Ship().VisualRoot();
    EXPECT_NEAR(visual.LocalPosition().x, 0.18f, 0.01f);
    EXPECT_NEAR(Heading(visual.Forward()), 2.5f, 0.1f);

    const GridXZ<int> &sea = GridManager::Instance()->Grid();
    // The grid and the ship's own list must agree in both directions: a held cell reads 1 and
    // stands in the list once, and a cell the ship has left reads 0.
    const std::vector<Int2> &held = Ship().LastOccupiedCells();
    EXPECT_THAT(held, Contains(sea.GetXZ(visual.Position())));
    for (int x = 0; x < sea.Width; ++x)
        for (int z = 0; z < sea.Height; ++z)
            EXPECT_EQ(sea.GetValue(x, z), std::ranges::count(held, Int2(x, z)));

    ClearWave();
    StepSeconds(1);
    EXPECT_EQ(visual.LocalPosition(), Vec3(0));
    EXPECT_THAT(visual.Forward(), IsNear(axis::forward));
}

TEST_F(PlayerShip, AttackersAimAtTheNearestPointOfTheHullOnTheWater)
{
    StartRun();
    const Bounds hull = Ship().VisualRoot()->Get<Collider>()->WorldBounds();
    // Each axis is handled on its own: x 10 is beyond the hull and comes back to its edge, z -20
    // lies within its length and stays, and the height drops to 0.
    EXPECT_THAT(Ship().GetClosestAimPointXZ({10, 3, -20}), IsNear({hull.max.x, 0, -20}));
}

TEST_F(PlayerShip, ItsWakeFlowsAsternInLanesAndStopsWithTheRun)
{
    StartBattle();
    Node &wake = Node::Create("Wake");
    wake.Add<PlayerFakeWake>();
    const auto place = [&](const char *emitter) { return wake.FindChild(emitter)->LocalPosition(); };

    StepSeconds(0.5f);
    EXPECT_THAT(place("Wake_Stern_0"), IsNear({0, 0, -4.1f}, 0.1f));
    EXPECT_THAT(place("Wake_Port_0"), IsNear({-1.2f, 0, -3.4f}, 0.2f));
    StepSeconds(0.25f);
    // The emitters run round in a loop. Number 2 has reached the end and come in again 2.2 ahead
    // of number 0, so the row has no gap.
    EXPECT_NEAR(place("Wake_Stern_2").z, place("Wake_Stern_0").z + 2.2f, 0.01f)
        << "the last is now the first";

    // From here on the emitters must stand still and also stop drawing, or a trail would go on
    // growing on the spot.
    Ship().Die();
    const Vec3 before = place("Wake_Starbrd_1");
    StepSeconds(0.5f);
    EXPECT_EQ(place("Wake_Starbrd_1"), before);
    EXPECT_FALSE(wake.GetInChildren<TrailView>()->IsEmitting());
}
} // namespace
} // namespace gw
