/*
 * Tests the toolkit's helpers for nodes and components on one small tree, from listing and
 * searching to copying, bounds and animation. The fixture builds the tree anew for each test,
 * which then adds the components it needs. Lamp, Beacon and Bulkhead do no work of their own; they
 * are there to be found, copied or stopped at.
 */
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "support/EngineTest.h"
#include "toolkit/AnimationStateExtensions.h"
#include "toolkit/Billboard.h"
#include "toolkit/ComponentExtensions.h"
#include "toolkit/Extensions.h"
#include "toolkit/SceneObjectExtensions.h"
#include "toolkit/TransformExtensions.h"

namespace gw
{
namespace
{
using namespace SceneObjectExtensions;
using namespace TransformExtensions;
using testing::ElementsAre;

struct Lamp : Component
{
    int Dimmer() const { return dimmer; }
    // Throws before the assignment, so a refused level leaves the old one in place.
    void SetDimmer(int level) { dimmer = level >= 0 ? level : throw std::range_error("too dim"); }

    int watts = 0;
    int dimmer = 0;
};

struct Beacon : Lamp
{
    int flashes = 0;
};

struct Bulkhead : Component
{};

// The references are bound in this order, and each AddChild needs its parent bound first, so the
// order must stay. Bow and stern lie equally far from the ship, at 2 and -2 on z.
class NodeUtilities : public EngineTest
{
protected:
    Node &ship = Node::Create("ship");
    Node &bow = ship.AddChild("bow", {0, 0, 2});
    Node &locker = bow.AddChild("locker");
    Node &box = locker.AddChild("box");
    Node &stern = ship.AddChild("stern", {0, 0, -2});
    Node &cabin = stern.AddChild("cabin");
};

TEST_F(NodeUtilities, DescendantsAreListedToADepthAndAllTakeALayer)
{
    // An inactive node is still listed, together with what is below it.
    bow.SetActive(false);
    EXPECT_THAT(GetChildrenRecursively(ship, 0), ElementsAre(&bow, &stern));
    // Depth 0 means the direct children and 1 adds theirs. What lies below a node comes before its
    // next sibling.
    EXPECT_THAT(GetChildrenRecursively(ship, 1), ElementsAre(&bow, &locker, &stern, &cabin));
    EXPECT_THAT(GetChildrenRecursively(ship), ElementsAre(&bow, &locker, &box, &stern, &cabin));
    SetRecursiveLayer(ship, 3);
    EXPECT_EQ(box.Layer(), 3);
}

TEST_F(NodeUtilities, AWalkOverChildrenMeetsNewcomersAndSkipsThoseWithoutTheComponent)
{
    GetComponentOrAdd<Lamp>(stern).watts = 40;
    std::vector<int> watts;
    for (const Lamp &lamp : Children<Lamp>(ship))
    {
        // Added once, in the middle of the walk, and still visited. The walk passes over bow,
        // which has no Lamp, so the first value is the 40 of stern.
        if (watts.empty())
            ship.AddChild("mast").Add<Lamp>().watts = 60;
        watts.push_back(lamp.watts);
    }
    EXPECT_THAT(watts, ElementsAre(40, 60));
    // The second call finds the Lamp already there instead of adding a new one with 0 watts.
    EXPECT_EQ(GetComponentOrAdd<Lamp>(stern).watts, 40);
    EXPECT_EQ(&*Children(ship).begin(), &bow);
    EXPECT_THROW(Children(ship).Reset(), std::logic_error);
}

TEST_F(NodeUtilities, SearchesStopAtABulkhead)
{
    const auto one = [this] { return GetComponentInChildrenUntilNextComponent<Lamp, Bulkhead>(ship); };
    const auto all = [this] { return GetComponentsInChildrenUntilNextComponent<Lamp, Bulkhead>(ship); };
    box.Add<Lamp>();
    locker.Add<Bulkhead>();
    // The lamp in box lies below the Bulkhead on locker and is out of reach. A lamp on locker
    // itself is found, because the search stops below that node and not before it.
    EXPECT_EQ(one(), nullptr);

    Lamp *inLocker = &locker.Add<Lamp>();
    EXPECT_EQ(one(), inLocker);
    Lamp *inCabin = &cabin.Add<Lamp>();
    // The single search prefers cabin to locker, which shares its node with the Bulkhead, although
    // the full list puts the lamp in locker first.
    EXPECT_EQ(one(), inCabin);
    Lamp *onBow = &bow.Add<Lamp>();
    EXPECT_EQ(one(), onBow);
    EXPECT_THAT(all(), ElementsAre(onBow, inLocker, inCabin));
}

TEST_F(NodeUtilities, DestroyedChildrenLeaveAtOnceAndGoWithTheFrame)
{
    // The Ref turns false once its node is gone. Box has left the tree with its ancestors but
    // lives until a frame has run.
    const Ref<Node> watched = box;
    DestroyAllChildrenImmediate(ship);
    EXPECT_EQ(ship.ChildCount(), 0);
    EXPECT_TRUE(watched);
    Step();
    EXPECT_FALSE(watched);
}

TEST_F(NodeUtilities, LocalBoundsHoldTheOriginAndTheMeshes)
{
    ship.SetPosition({9, 9, 9});
    ship.SetRotation(Euler(0, 90, 0));
    locker.SetLocalScale(0.5f);
    // Halved by the scale of locker and moved 2 along z with bow, the mesh spans -0.5 to 0.5 on x
    // and y and 1.5 to 2.5 on z. Taking in the origin lowers the least z to 0. The ship's own
    // position and rotation must not show.
    box.Add<Mesh>().bounds = {Vec3(-1), Vec3(1)};
    const Bounds bounds = GetLocalBoundsForObject(ship);
    EXPECT_THAT(bounds.min, IsNear({-0.5f, -0.5f, 0}));
    EXPECT_THAT(bounds.max, IsNear({0.5f, 0.5f, 2.5f}));

    CopyFrom(cabin, locker);
    // One mapped corner compares position, rotation and scale together, although the two nodes
    // have different parents.
    EXPECT_THAT(cabin.ToWorld(Vec3(1)), IsNear(locker.ToWorld(Vec3(1))));
}

TEST_F(NodeUtilities, TheEarliestOfEquallyCloseObjectsWins)
{
    // Both lamps are 2 from the origin, so the first in the list wins. From z = -1 the distances
    // are 3 and 1, and the second wins.
    const std::vector<Lamp *> lamps{&bow.Add<Lamp>(), &stern.Add<Lamp>()};
    EXPECT_EQ(GetClosestObject(lamps, Vec3(0)), lamps[0]);
    EXPECT_EQ(GetClosestObject(lamps, {0, 0, -1}), lamps[1]);
    EXPECT_EQ(GetClosestObject(std::vector<Ref<Lamp>>(), Vec3(0)), nullptr);
}

TEST_F(NodeUtilities, ACopyTakesOnlyWhatItsExactTypeDeclares)
{
    using namespace ComponentExtensions;
    DeclaredMembers::Of(typeid(Lamp)).Property(&Lamp::Dimmer, &Lamp::SetDimmer).Field(&Lamp::watts);
    DeclaredMembers::Of(typeid(Beacon)).Field(&Beacon::flashes);
    Lamp &lamp = bow.Add<Lamp>();
    lamp.dimmer = 5;
    Lamp &copy = *AddComponent(stern, lamp);
    lamp.watts = 40;
    // Written past the check in SetDimmer. The copy goes through the setter, which throws on -1,
    // so it keeps its 5, still takes the 40 watts and reports success.
    lamp.dimmer = -1;
    EXPECT_EQ(GetCopyOf(copy, lamp), &copy);
    EXPECT_EQ(std::pair(copy.watts, copy.dimmer), std::pair(40, 5));

    Beacon &beacon = box.Add<Beacon>();
    beacon.watts = beacon.flashes = 3;
    // A Beacon is not copied into a plain Lamp. Its twin takes flashes but not watts, which Lamp
    // declares, hence 0 and 3.
    EXPECT_EQ(GetCopyOf<Lamp>(copy, beacon), nullptr);
    const Beacon &twin = *AddComponent(cabin, beacon);
    EXPECT_EQ(std::pair(twin.watts, twin.flashes), std::pair(0, 3));
}

TEST_F(NodeUtilities, ATriggerCanCancelThoseSetBeforeIt)
{
    Animator &animator = ship.Add<Animator>();
    for (const char *name : {"Roll", "Sink"})
    {
        animator.AddState(name, 1);
        animator.AddTrigger(name, name);
    }
    animator.SetTrigger("Sink");
    AnimationStateExtensions::SetTrigger(animator, "Roll", true);
    Step(3);
    EXPECT_EQ(animator.CurrentState(), "Roll");
}

TEST_F(NodeUtilities, ABillboardLiesFlatAndALittleAskew)
{
    stern.Add<Camera>();
    const Billboard &billboard = bow.Add<Billboard>();
    Step();
    const Vec3 angles = EulerAngles(bow.Rotation());
    EXPECT_NEAR(angles.x, 90, 0.1f);
    // The turn about y may be up to 30 degrees either way, so only its range is checked.
    EXPECT_LE(std::abs(AngleDelta(0, angles.y)), 30);
    EXPECT_THAT(billboard.CameraPlane().normal, IsNear(axis::up));
}

TEST_F(NodeUtilities, ShowingGrowsToTheOwnScaleAndHidingEndsInactive)
{
    bow.SetLocalScale(2);
    bow.SetActive(false);
    Extensions::SetVisibleWithAnimation(bow, true, 0.2f);
    EXPECT_EQ(bow.LocalScale(), Vec3(0));
    StepSeconds(0.3f);
    EXPECT_EQ(bow.LocalScale(), Vec3(2));

    Extensions::SetVisibleWithAnimation(bow, false, 0.2f);
    StepSeconds(0.1f);
    // Halfway through hiding the node must still be active, or the shrinking could not be seen.
    EXPECT_TRUE(bow.IsActive());
    StepSeconds(0.2f);
    EXPECT_FALSE(bow.IsActive());
}
} // namespace
} // namespace gw
