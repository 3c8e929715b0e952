/*
 * Checks ray casts, overlap queries, contacts and the motion of bodies in small scenes built by
 * the fixture's helpers. Each thing they build gets a collider and a component that records the
 * names of what touches it, so most contact tests step the engine and compare those lists. Layers
 * decide which pairs meet, and the fixture declares them before a test adds its nodes. Queries are
 * asked directly, without a step in between, because they must reflect the scene as it stands.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "support/EngineTest.h"

namespace gw
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

// Notes what its node has touched.
struct Feeler : Component
{
    void OnContact(Collider &other) override
    {
        // The name is noted before the hook runs, because the hook may destroy nodes, this one
        // included.
        touched.push_back(other.GetNode().Name());
        if (then)
            then();
    }

    std::vector<std::string> touched;
    // Optional reaction to a contact, run inside the physics callback itself; empty unless a test
    // sets it.
    std::function<void()> then;
};

class PhysicsTest : public EngineTest
{
protected:
    PhysicsTest() { SetUpLayers(); }

    // Boats block one another, and the other three pairs only report. Pairs not named here, such
    // as shot with shot, ignore each other. It is a function of its own because a test that
    // replaces the engine has to declare the layers again.
    static void SetUpLayers()
    {
        const int shot = Physics::Layer("Shot"), boat = Physics::Layer("Boat"), ship = Physics::Layer("Ship");
        Physics::MakeSolid(boat, boat);
        Physics::ReportContacts(shot, boat);
        Physics::ReportContacts(shot, ship);
        Physics::ReportContacts(boat, ship);
    }

    static Node &Thing(std::string name, std::string_view layer, Vec3 position, Shape shape,
                       Collider::Kind kind = Collider::Kind::Plain)
    {
        Node &node = Node::Create(std::move(name));
        node.SetLayer(Physics::Layer(layer));
        node.SetPosition(position);
        node.Add<Collider>(shape, kind);
        node.Add<Feeler>();
        return node;
    }
    // Shares the boats' layer and hull but has no body, which is the only difference from a boat.
    // The capsule is 2 long including its round ends.
    static Node &Aircraft(std::string name, Vec3 position)
    {
        return Thing(std::move(name), "Boat", position, Shape::Capsule(0.5f, 2, Shape::Along::Z));
    }
    static Node &Boat(std::string name, Vec3 position, Vec3 velocity = Vec3(0))
    {
        Node &boat = Aircraft(std::move(name), position);
        boat.Add<Body>().SetVelocity(velocity);
        return boat;
    }
    static Node &Shot(Vec3 position, Vec3 velocity)
    {
        Node &shot = Thing("shot", "Shot", position, Shape::Sphere(0.05f), Collider::Kind::Trigger);
        shot.Add<Body>().SetVelocity(velocity);
        return shot;
    }
    // A trigger centred on the origin, so with the usual width it spans x from -1.5 to 1.5 and
    // lets bodies pass.
    static Node &Ship(float width = 3)
    {
        return Thing("ship", "Ship", Vec3(0), Shape::Box({width, 2, 6}), Collider::Kind::Trigger);
    }

    static std::vector<std::string> Touched(const Node &node) { return node.Get<Feeler>()->touched; }
    static std::vector<std::string> Names(const std::vector<Collider *> &colliders)
    {
        std::vector<std::string> names;
        for (const Collider *collider : colliders)
            names.push_back(collider->GetNode().Name());
        return names;
    }
    // Looks straight down from a height of 10 and names the first collider met, so a test can
    // probe the scene by x and z alone.
    static std::string Under(float x, float z, LayerSet layers = allLayers)
    {
        const auto hit = Physics::CastRay({{x, 10, z}, -axis::up}, 100, layers);
        return hit ? hit->collider->GetNode().Name() : "nothing";
    }
};

TEST_F(PhysicsTest, QueriesSeeEveryChangeAtOnce)
{
    Node &deck = Node::Create("deck");
    // A box without height must still be hit. It is 1 wide, so 0.49 lies on it and 0.51 beside it.
    Node &cell = Thing("cell", "Cell", Vec3(0), Shape::Box({1, 0, 1}));
    cell.SetParent(&deck);
    EXPECT_EQ(Under(0.49f, -0.49f), "cell");
    EXPECT_EQ(Under(0.51f, 0), "nothing");

    deck.SetPosition({5, 0, 0});
    // Doubled and moved to 5, the cell covers x from 4 to 6, although only its parent was changed.
    deck.SetLocalScale(2);
    EXPECT_EQ(Under(0, 0), "nothing");
    EXPECT_EQ(Under(5.9f, 0), "cell");

    // A collider scaled to nothing cannot be hit, and it must come back once the scale does.
    deck.SetLocalScale(0);
    EXPECT_EQ(Under(5, 0), "nothing");
    deck.SetLocalScale(1);
    cell.Get<Collider>()->SetEnabled(false);
    EXPECT_EQ(Under(5, 0), "nothing");
    cell.Get<Collider>()->SetEnabled(true);
    EXPECT_EQ(Under(5, 0), "cell");

    cell.SetLayer(Physics::Layer("Item"));
    EXPECT_EQ(Under(5, 0, Physics::Mask("Cell")), "nothing");
    EXPECT_EQ(Under(5, 0, Physics::Mask("Item")), "cell");

    deck.Destroy();
    // Destroyed nodes vanish from queries at once, before the next step.
    EXPECT_EQ(Under(5, 0), "nothing");
    Step();
    EXPECT_EQ(Under(5, 0), "nothing");
}

TEST_F(PhysicsTest, ARayStopsAtTheNearestColliderThatItMaySee)
{
    Thing("cell", "Cell", Vec3(0), Shape::Box({1, 0.2f, 1}));
    Thing("item", "Item", {0, 1, 0}, Shape::Sphere(0.5f));
    Thing("cloud", "Ship", {0, 5, 0}, Shape::Box(Vec3(2)), Collider::Kind::Trigger);
    EXPECT_EQ(Under(0, 0), "cloud");
    EXPECT_EQ(Under(0, 0, Physics::Mask("Cell")), "cell");

    const Ray down{{0.3f, 100, 0}, -axis::up};
    const auto hit = Physics::CastRay(down, 500, allLayers, Triggers::Ignore);
    ASSERT_TRUE(hit);
    // The ray meets the sphere 0.3 off its centre, where the surface is sqrt(0.25 - 0.09) = 0.4
    // above the centre at y 1. That is 98.6 below the start, so a ray of length 90 falls short.
    EXPECT_THAT(hit->point, IsNear({0.3f, 1.4f, 0}));
    EXPECT_NEAR(hit->distance, 98.6f, 1e-3f);
    EXPECT_FALSE(Physics::CastRay(down, 90));
    // This ray starts inside the cloud, and a collider around the origin does not count as a hit.
    EXPECT_EQ(Physics::CastRay({{0, 5, 0}, -axis::up}, 10)->collider->GetNode().Name(), "item");
}

TEST_F(PhysicsTest, OverlapsGoByTheTrueShapeAndInOrderOfCreation)
{
    Node &first = Aircraft("first", {3, 0, 0});
    Aircraft("second", {-2, 0, 0});
    Ship();
    // Switching a node off and on must not move it to the back of the results, which follow
    // creation.
    first.SetActive(false);
    first.SetActive(true);
    // The nearest point of "first" is 3 - 0.5 = 2.5 away, so a radius of 2.6 reaches it and 2.4
    // does not.
    EXPECT_THAT(Names(Physics::InSphere(Vec3(0), 2.6f)), ElementsAre("first", "second", "ship"));
    EXPECT_THAT(Names(Physics::InSphere(Vec3(0), 2.4f, allLayers, Triggers::Ignore)), ElementsAre("second"));

    first.SetRotation(Euler(0, 45, 0));
    // Turned by 45 degrees, the capsule points towards +x and +z. Its bounds reach about 0.85 each
    // way and so overlap both boxes, but the capsule itself touches only the first.
    EXPECT_THAT(Names(Physics::InBox({3.8f, 0, 0.8f}, Vec3(0.2f))), ElementsAre("first"));
    EXPECT_THAT(Physics::InBox({3.8f, 0, -0.8f}, Vec3(0.2f)), IsEmpty());
    EXPECT_THAT(Names(Physics::InBox({3, 0, 0}, {1, 9, 9})), ElementsAre("first"));
}

TEST_F(PhysicsTest, BoundsAndClosestPointsFollowPoseAndScale)
{
    const struct
    {
        Shape shape;
        Vec3 extents, closest;
    } cases[] = {
        {Shape::Box({2, 4, 6}), {9, 2, 2}, {19, 0, 0}},
        {Shape::Sphere(1, {0, 0, 1}), {3, 3, 3}, {16, 0, 0}},
        {Shape::Capsule(0.5f, 2, Shape::Along::Z), {3, 1, 1}, {13, 0, 0}},
        {Shape::Capsule(0.5f, 4, Shape::Along::X), {1.5f, 1.5f, 4}, {11.5f, 0, 0}},
        {Shape::Capsule(0.5f, 8, Shape::Along::Y), {1.5f, 4, 1.5f}, {11.5f, 0, 0}},
    };
    Node &node = Ship();
    node.SetPosition({10, 0, 0});
    node.SetRotation(Euler(0, 90, 0));
    // With the quarter turn, local z lies along world x, and the sign of a scale does not matter.
    // The box of length 6 thus reaches 6 * 3 / 2 = 9 from x 10, to 19. Round shapes take one
    // factor for their radius: the sphere the largest of all three, a capsule the larger of the
    // two across its length.
    node.SetLocalScale({-2, 1, 3});
    Collider &collider = *node.Get<Collider>();
    for (const auto &[shape, extents, closest] : cases)
    {
        collider.SetShape(shape);
        EXPECT_THAT(collider.WorldBounds().Extents(), IsNear(extents));
        EXPECT_THAT(collider.ClosestPoint({50, 0, 0}), IsNear(closest));
        // A point inside the shape is its own closest point.
        EXPECT_EQ(collider.ClosestPoint({11, 0.1f, 0.1f}), Vec3(11, 0.1f, 0.1f));
    }
}

TEST_F(PhysicsTest, AContactNeedsABodyAndIsToldOncePerEntryToBothSides)
{
    Node &ship = Ship();
    // It overlaps the ship from the start, but neither has a body, so no contact is told.
    Aircraft("aircraft", Vec3(0));
    Node &boat = Boat("boat", {-3, 0, 0}, {5, 0, 0});
    StepSeconds(1.5f);
    EXPECT_THAT(Touched(ship), ElementsAre("boat"));
    EXPECT_THAT(Touched(boat), ElementsAre("ship"));
    EXPECT_THAT(boat.Get<Body>()->Velocity(), IsNear({5, 0, 0}));

    boat.Get<Body>()->SetVelocity({-5, 0, 0});
    StepSeconds(1.5f);
    // Leaving and coming back counts as a new entry, while the many steps spent inside add
    // nothing.
    EXPECT_THAT(Touched(ship), ElementsAre("boat", "boat"));
}

TEST_F(PhysicsTest, OnlyLayersThatWereToldToMeetDo)
{
    Node &shot = Shot(Vec3(0), Vec3(0));
    Shot(Vec3(0), Vec3(0));
    Thing("cell", "Cell", Vec3(0), Shape::Box(Vec3(1)));
    Ship();
    Step(5);
    EXPECT_THAT(Touched(shot), ElementsAre("ship"));
}

TEST_F(PhysicsTest, NothingFastSlipsThroughAThinTarget)
{
    Node &ship = Ship(0.1f);
    std::size_t launched = 0;
    // At 0.1 s a frame, the boat covers 10 units at once, a hundred times the ship's width. The
    // varied starts shift where the steps fall around the ship, and the different z keep the three
    // from meeting each other.
    for (const float frameSeconds : {1 / 144.0f, 1 / 60.0f, 0.1f})
        for (float x = -9; x < -7; x += 0.37f)
        {
            platform.frameSeconds = frameSeconds;
            Node &shot = Shot({x, 0, 2}, {60, 0, 0});
            Node &boat = Boat("boat", {x, 0, -2}, {100, 0, 0});
            // Its own velocity is zero and a tween carries it at 60 a second, so moves made
            // through the node must be swept too.
            Node &carried = Shot({x, 0, 0}, Vec3(0));
            tween::Move(carried, {x + 60, 0, 0}, 1).Eased(Ease::Linear).Delayed(0.1f);
            StepSeconds(0.6f);
            launched += 3;
            // The ship's list is never cleared, so it must grow by exactly three each round: one
            // miss or one double report fails here.
            ASSERT_EQ(Touched(ship).size(), launched) << "from " << x << " at " << frameSeconds;
            for (Node *node : {&shot, &boat, &carried})
                node->Destroy();
        }
}

TEST_F(PhysicsTest, AShotIsSpentWhereItMeetsTheFirstThingInItsWay)
{
    // Created before the nearer one, so that order of creation cannot pass for order along the
    // path.
    Node &far = Thing("far", "Boat", {0.9f, 0, 0}, Shape::Sphere(0.1f));
    Node &near = Thing("near", "Boat", {0.5f, 0, 0}, Shape::Sphere(0.1f));
    Node &shot = Shot(Vec3(0), {60, 0, 0});
    Vec3 burst(0);
    shot.Get<Feeler>()->then = [&] {
        burst = shot.Position();
        shot.Destroy();
    };
    Step(3);
    // The surfaces meet at 0.5 - 0.1 - 0.05 = 0.35. The handler sees the shot there, and once
    // destroyed it goes no further.
    EXPECT_THAT(burst, IsNear({0.35f, 0, 0}));
    EXPECT_THAT(Touched(near), ElementsAre("shot"));
    EXPECT_THAT(Touched(far), IsEmpty());
}

TEST_F(PhysicsTest, AHandlerMayAddDisableAndDestroyColliders)
{
    Node &ship = Ship();
    Node &first = Shot(Vec3(0), Vec3(0));
    Node &second = Shot(Vec3(0), Vec3(0));
    Node &third = Shot(Vec3(0), Vec3(0));
    // The first contact changes the set of colliders while contacts are being told: pending ones
    // of the other two shots must be dropped, and fifty new colliders must not upset those in use.
    // The wrecks stand 3 apart and far from the ship, so they add no contacts.
    first.Get<Feeler>()->then = [&] {
        first.Get<Body>()->Remove();
        second.SetActive(false);
        third.Destroy();
        for (int i = 0; i < 50; ++i)
            Boat("wreck", {20, 0, 3.0f * static_cast<float>(i)});
    };
    Step(5);
    EXPECT_THAT(Touched(ship), ElementsAre("shot"));
}

TEST_F(PhysicsTest, ALongJumpTouchesNothingOnItsWay)
{
    Node &ship = Ship();
    Node &boat = Boat("boat", {-10, 0, 0});
    Step(3);
    // A jump of 20 units in one assignment is taken as a new place, not as a path, unlike the
    // quick tween in the test above, whose moves are swept.
    boat.SetPosition({10, 0, 0});
    Step(3);
    EXPECT_THAT(Touched(ship), IsEmpty());
    EXPECT_THAT(boat.Position(), IsNear({10, 0, 0}));
}

TEST_F(PhysicsTest, ABodyIsShownMovingAndTurningEvenlyBetweenSteps)
{
    platform.frameSeconds = 0.005f;
    Node &boat = Boat("boat", Vec3(0), {10, 0, 0});
    Step(4);
    boat.Get<Body>()->TurnTo(Euler(0, 40, 0));
    for (int frame = 1; frame <= 8; ++frame)
    {
        Step();
        // The picture runs four frames behind, since x would otherwise already be 0.05 * (frame +
        // 4). Movement is blended over these 0.02 s instead of jumping from step to step.
        EXPECT_NEAR(boat.Position().x, 0.05f * static_cast<float>(frame), 1e-3f);
        // The turn of 40 degrees shows from the fifth frame on, 10 degrees a frame. The tiny push
        // towards +x keeps rounding from tipping an unturned heading below zero.
        EXPECT_NEAR(Heading(boat.Forward() + Vec3(1e-5f, 0, 0)), 10 * std::max(frame - 4, 0), 0.05f);
    }
}

TEST_F(PhysicsTest, MovingABodysNodeLeavesItsVelocityAloneAndDragSlowsIt)
{
    Node &boat = Boat("boat", Vec3(0), {0, 0, 4});
    Body &body = *boat.Get<Body>();
    tween::LocalMoveBy(boat, {2, 0, 0}, 0.5f);
    // Shrinks the boat to nothing and back, which must not disturb its motion.
    tween::Scale(boat, 0.0f, 0.2f).Looped(2, Loop::Yoyo);
    StepSeconds(0.5f);
    boat.SetRotation(Euler(0, 90, 0));
    StepSeconds(0.5f);
    EXPECT_THAT(body.Velocity(), IsNear({0, 0, 4}));
    // The tween adds 2 along x while the velocity carries the boat 4 along z; turning the node
    // does not turn the velocity.
    EXPECT_THAT(body.Position(), IsNear({2, 0, 4}));
    EXPECT_THAT(boat.Forward(), IsNear(axis::right));

    body.drag = 1.2f;
    StepSeconds(1);
    // Drag decays exponentially: after one second 4 * exp(-1.2), about 1.2, is left.
    EXPECT_NEAR(body.Velocity().z, 4 * std::exp(-1.2f), 0.03f);
}

TEST_F(PhysicsTest, BoatsPushOneAnotherEvenAtFullBoostButNotAircraft)
{
    for (const float speed : {5.0f, 100.0f})
    {
        // Using the speed as z keeps the second round clear of the boats left over from the first.
        Node &rammer = Boat("rammer", {-2.9f, 0, speed}, {speed, 0, 0});
        Node &rammed = Boat("rammed", {0, 0, speed});
        Node &aircraft = Aircraft("aircraft", {1, 0, speed});
        StepSeconds(1);
        // Hulls with a radius of 0.5 stay about 1 apart, so 0.9 allows a slight overlap but no
        // passing through.
        EXPECT_GT(rammed.Position().x - rammer.Position().x, 0.9f) << speed;
        EXPECT_GT(rammed.Position().x, 1.2f) << speed;
        // Without a body it is neither pushed nor in the way: the rammed boat ends beyond 1.2,
        // having gone through its place.
        EXPECT_EQ(aircraft.Position().x, 1);
    }
}

TEST_F(PhysicsTest, BoatsLaunchedOnTopOfOneAnotherPartGentlyAndStayLevel)
{
    const Shape hulls[] = {Shape::Capsule(0.5f, 3, Shape::Along::Z), Shape::Box({1, 4, 3}),
                           Shape::Box({1, 0.4f, 3}), Shape::Sphere(0.5f)};
    for (const Shape &hull : hulls)
        for (const float heading : {0.0f, 90.0f})
        {
            Node &one = Boat("one", Vec3(0));
            // The same position gives no direction in which to part, so one has to be chosen. For
            // the flat box, the shortest way out would be up, yet the height must stay exactly 0.
            Node &other = Boat("other", Vec3(0));
            other.SetRotation(Euler(0, heading, 0));
            for (Node *boat : {&one, &other})
                boat->Get<Collider>()->SetShape(hull);
            StepSeconds(2);

            const Vec3 apart = one.Position() - other.Position();
            EXPECT_THAT(Length(apart), testing::AllOf(testing::Gt(0.9f), testing::Lt(4)))
                << "hull " << &hull - hulls << " at " << heading;
            EXPECT_EQ(apart.y, 0);
            EXPECT_THAT(other.Rotation() * axis::up, IsNear(axis::up));
            one.Destroy();
            other.Destroy();
        }
}

TEST_F(PhysicsTest, ACrowdEndsUpInTheSamePlacesEveryTime)
{
    // Each run starts from a new engine and the same seed, so an exact match means that nothing
    // left over from the last run leaks in. Ten frames at speed 60 jam the boats together before
    // they settle.
    const auto play = [this] {
        ReplaceEngine();
        SetUpLayers();
        Generator chance(7);
        std::vector<Node *> boats;
        for (int i = 0; i < 60; ++i)
            boats.push_back(&Boat("boat", {chance.Between(-6, 6), 0, chance.Between(-6, 6)}));
        for (int frame = 0; frame < 200; ++frame, Step())
            for (Node *boat : boats)
                boat->Get<Body>()->SetVelocity(Normalized(-boat->Position()) * (frame < 10 ? 60.0f : 3.0f));

        std::vector<Vec3> places;
        for (const Node *boat : boats)
            places.push_back(boat->Position());
        // Returns positions rather than nodes, because the next run replaces the engine.
        return places;
    };
    const auto first = play();
    EXPECT_EQ(play(), first);
    EXPECT_EQ(play(), first);
}
} // namespace
} // namespace gw
