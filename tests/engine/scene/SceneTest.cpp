/*
 * Runs a real engine frame by frame and checks the order in which nodes and components are called,
 * from waking to destruction, along with scene loads, templates, timing, parenting and errors.
 * Most tests add probes, step the engine and compare the shared diary with an exact list. Actions
 * hung on the probes change the scene in the middle of a callback, when a pass over the components
 * is already under way.
 */
#include "Probe.h"
#include "engine/core/AssetError.h"
#include "engine/core/Clock.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace gw
{
namespace
{
using namespace testing;

class SceneLife : public EngineTest
{
protected:
    // With frames as long as a physics step, one Step brings one "step" entry for a running probe.
    SceneLife() { platform.frameSeconds = Clock::physicsStep; }
    // The probes write their last entries while the diary is still there.
    void TearDown() override { engine.reset(); }

    Probe &AddProbe(const std::string &name, int order = 0, Node *parent = nullptr)
    {
        return (parent ? parent->AddChild(name) : Node::Create(name)).Add<Probe>(diary, name, order);
    }
    // Hands over the diary and empties it, so the next check sees only later entries.
    std::vector<std::string> Entries() { return std::exchange(diary, {}); }

    std::vector<std::string> diary;
};

TEST_F(SceneLife, AllWakeBeforeAnyStartsAndEachPassGoesByOrderThenCreation)
{
    Scenes::Add("First", [&] {
        AddProbe("b");
        AddProbe("c");
        AddProbe("a", -1);
        // Nothing wakes until the scene's builder has returned.
        EXPECT_THAT(diary, IsEmpty());
    });
    Step();
    std::vector<std::string> expected{"a.wake", "a.enable", "b.wake", "b.enable", "c.wake", "c.enable"};
    // Waking and enabling go probe by probe, but from here on all three get one event before any
    // gets the next.
    for (const std::string event : {".start", ".step", ".update", ".late"})
        for (const std::string name : {"a", "b", "c"})
            expected.push_back(name + event);
    EXPECT_EQ(Entries(), expected);

    AddProbe("early", -2);
    Step();
    EXPECT_THAT(Entries(), Contains("early.update"));
    Step();
    // Its start came in the frame before, so this frame opens with its physics step, ahead of "a"
    // because -2 is below -1.
    EXPECT_EQ(Entries().front(), "early.step");
}

TEST_F(SceneLife, RoutinesThenTweensRunBetweenUpdateAndLateUpdate)
{
    Probe &probe = AddProbe("p");
    tween::After(probe, 0.01f, [&] { diary.push_back("tween"); });
    // The diary comes in as a parameter because a coroutine copies its parameters into its own
    // frame. A capture would stay in the lambda object, which is gone at the end of this
    // statement, before the routine resumes.
    probe.Run([](std::vector<std::string> *notes) -> Routine {
        co_await NextFrame();
        notes->push_back("routine");
        co_await EndOfFrame();
        notes->push_back("end");
    }(&diary));
    // Outside a scene's builder a probe wakes at once, so this drops its wake and enable entries.
    Entries();
    Step();
    EXPECT_THAT(Entries(), ElementsAre("p.start", "p.step", "p.update", "routine", "tween", "p.late", "end"));
}

TEST_F(SceneLife, ATemplateWakesPlacedAndWholeAndItsHiddenPartsOnlyWhenShown)
{
    Ref<Node> hidden;
    Templates::Add("props/buoy", [&](Node &root) {
        root.Add<Probe>(diary, "root").on["wake"] = [&] { EXPECT_THAT(root.Position(), IsNear({1, 2, 3})); };
        hidden = AddProbe("hidden", 0, &root).GetNode();
        // The probe is already on the node here and still must not wake, which holds only if
        // waking waits for the builder to finish.
        hidden->SetActive(false);
    });
    EXPECT_EQ(Templates::InFolder("props").at(0).Instantiate({1, 2, 3}).Name(), "buoy");
    EXPECT_THAT(Entries(), ElementsAre("root.wake", "root.enable"));
    hidden->SetActive(true);
    EXPECT_THAT(Entries(), ElementsAre("hidden.wake", "hidden.enable"));
    EXPECT_FALSE(Templates::Find("props/anchor"));
}

TEST_F(SceneLife, ADestroyedNodeGetsNoMoreCallsButStaysUntilTheFrameEnds)
{
    Probe &first = AddProbe("first");
    const Ref<Probe> child = AddProbe("child", 0, &first.GetNode());
    const Ref<Probe> other = AddProbe("other");
    Step();
    first.on["update"] = [&] { first.GetNode().Destroy(); };
    // This asks for another destruction while the first is being carried out. "other" has had its
    // update and late update by then, and still goes in the same frame.
    first.on["destroy"] = [&] { other->GetNode().Destroy(); };
    // The child has had its own destroy callback by now, yet its reference holds: nodes are freed
    // only after the callbacks.
    other->on["destroy"] = [&] { EXPECT_TRUE(child); };
    Entries();
    Step();
    EXPECT_THAT(Entries(), ElementsAre("first.step", "child.step", "other.step", "first.update",
                                       "other.update", "other.late", "first.disable", "first.destroy",
                                       "child.disable", "child.destroy", "other.disable", "other.destroy"));
    // A new node may take over the freed place, and the old references must not come to mean it.
    AddProbe("newcomer in a freed place");
    EXPECT_FALSE(child);
    EXPECT_FALSE(other);
}

TEST_F(SceneLife, FollowingADeadReferenceIsLoggedAndTheFrameGoesOn)
{
    const Ref<Node> gone = Node::Create("gone");
    gone->DestroyAfter(0.1f);
    // 0.08 s is short of the 0.1 s delay, and the next Step of one physics step reaches it.
    StepSeconds(0.08f);
    EXPECT_TRUE(gone);
    Step();
    // Only this callback is cut short: "next" is still updated in the same frame.
    AddProbe("careless").on["update"] = [&] { gone->SetActive(false); };
    AddProbe("next");
    Step();
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_THAT(diary, Contains("next.update"));
}

TEST_F(SceneLife, AComponentMayHideOrRemoveItselfFromItsOwnCallbacks)
{
    Node &node = Node::Create("shy");
    // Hidden before the probe is added, so the actions below are in place when it first wakes.
    node.SetActive(false);
    const Ref<Probe> probe = node.Add<Probe>(diary, "p");
    probe->on["wake"] = [&] { node.SetActive(false); };
    probe->on["start"] = [&] { probe->Remove(); };
    node.SetActive(true);
    Step();
    // Hiding the node in its wake callback holds back enable and start until it is shown again.
    EXPECT_THAT(Entries(), ElementsAre("p.wake"));
    node.SetActive(true);
    Step();
    EXPECT_THAT(Entries(), ElementsAre("p.enable", "p.start", "p.disable", "p.destroy"));
    EXPECT_EQ(node.Get<Probe>(), nullptr);
}

TEST_F(SceneLife, ALoadWaitsForTheEndOfTheFrameAndSparesKeptNodes)
{
    Scenes::AddInitializer([&] { AddProbe("kept").GetNode().KeepAcrossLoads(); });
    Scenes::Add("Menu", [&] { AddProbe("menu"); });
    Scenes::Add("Scenes/Sea", [&] { AddProbe("sea"); });
    // Scenes are numbered from 0 in the order they were added, so 1 is "Scenes/Sea". The load
    // stays held through the three frames until Activate.
    const HeldLoad held = Scenes::LoadHeld(1);
    Step(3);
    held.Activate();
    EXPECT_EQ(Scenes::CurrentName(), "Menu");
    Step();
    // The old scene is gone before the new one wakes, and the kept probe is neither disabled nor
    // woken again.
    EXPECT_THAT(std::vector(diary.end() - 3, diary.end()),
                ElementsAre("menu.destroy", "sea.wake", "sea.enable"));
    EXPECT_THAT(Scenes::FindAll<Probe>(), SizeIs(2));
    EXPECT_TRUE(Scenes::FindNode("kept"));

    // A scene is asked for by the name it was added with, and its current name is the part after
    // the last slash. An unknown name logs an error and leaves "Sea" in place.
    for (const auto &[asked, loaded] : {std::pair("Menu", "Menu"), {"Scenes/Sea", "Sea"}, {"Nowhere", "Sea"}})
    {
        Scenes::Load(asked);
        Step();
        EXPECT_EQ(Scenes::CurrentName(), loaded);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
}

TEST_F(SceneLife, LongFramesAreCappedAndFrozenTimeStillUpdates)
{
    AddProbe("p");
    platform.frameSeconds = 5;
    Step();
    EXPECT_THAT(Entries(), Contains("p.step").Times(5));
    Clock::SetTimeScale(0);
    Step();
    EXPECT_THAT(Entries(), ElementsAre("p.update", "p.late"));
    EXPECT_EQ(Clock::FrameTime(), 0);
    // Two frames of 5 s add up to 0.2 s, so each counts as 0.1 s on the real clock too, and a time
    // scale of 0 does not stop that clock.
    EXPECT_NEAR(Clock::RealNow(), 0.2, 1e-6);
}

TEST_F(SceneLife, NothingRunsWhilePausedAndQuitComesBeforeTheTakeDown)
{
    AddProbe("p");
    Entries();
    platform.Send({PlatformEvent::Kind::Paused});
    Step(3);
    platform.Send({PlatformEvent::Kind::Quit});
    Step();
    // There is no "p.start" either: the first frames were paused, so the probe never got as far as
    // starting.
    EXPECT_THAT(Entries(), ElementsAre("p.pause", "p.quit", "p.disable", "p.destroy"));
}

TEST_F(SceneLife, ChildrenFollowTheirParentAndKeepTheirWorldPoseWhenMoved)
{
    Node &tray = Node::Create("tray");
    Node &item = tray.AddChild("item", {1, 2, 0});
    EXPECT_THAT(item.Position(), IsNear({1, 2, 0}));
    tray.SetPosition({0, 0, -28});
    tray.SetRotation(Euler(90, 0, 0));
    tray.SetLocalScale(2);
    // Scaling (1, 2, 0) by 2 gives (2, 4, 0), the quarter turn about x makes that (2, 0, 4), and
    // adding the tray's position gives (2, 0, -24).
    EXPECT_THAT(item.Position(), IsNear({2, 0, -24}));

    item.SetParent(nullptr);
    EXPECT_THAT(item.LocalPosition(), IsNear({2, 0, -24}));
    EXPECT_THAT(item.LocalScale(), IsNear(Vec3(2)));
    // A scale of 0 cannot be undone, so no local position could keep the item where it was, and it
    // ends up at the tray's own position.
    tray.SetLocalScale(0);
    item.SetParent(&tray);
    EXPECT_THAT(item.Position(), IsNear(tray.Position()));
    // The item is a child of the tray by now, so this would close a circle.
    EXPECT_THROW(tray.SetParent(&item), std::logic_error);
}

TEST_F(SceneLife, WhatAGoodbyeMakesOrMovesIntoTheWreckGoesTooAndSaysItsOwn)
{
    Scenes::Add("Harbour", [] {});
    Start();
    Node &pool = AddProbe("pool").GetNode();
    Probe &gun = AddProbe("gun");
    Node &shot = AddProbe("shot").GetNode();
    // Both actions of the gun run while the old scene is being taken down, and what they add or
    // move must be taken down in the same go, with its own destroy callbacks.
    gun.on["destroy"] = [&] {
        AddProbe("spare", 0, &pool);
        AddProbe("smoke");
    };
    Node &cargo = AddProbe("cargo", 0, &shot).GetNode();
    gun.on["disable"] = [&] { cargo.SetParent(&pool); };
    Scenes::Load("Harbour");
    Step();
    EXPECT_THAT(Entries(), IsSupersetOf({"cargo.destroy", "spare.destroy", "smoke.destroy"}));
    EXPECT_EQ(engine->TakeCensus().nodes, 0);
}

TEST_F(SceneLife, ADestructorMayDestroyWhatGoesWithIt)
{
    struct Tether : Component
    {
        // The kite is already going as a child of the cloud when this asks for the same, and it
        // must still be freed just once.
        ~Tether() override { kite->Destroy(); }
        Ref<Node> kite;
    };
    Node &post = Node::Create("post");
    Node &cloud = Node::Create("cloud");
    post.Add<Tether>().kite = cloud.AddChild("kite");
    post.Destroy();
    cloud.Destroy();
    Step(2);
    EXPECT_EQ(engine->TakeCensus().nodes, 0);
}

TEST_F(SceneLife, ABrokenAssetThatIsFirstNeededInPlayEndsTheGame)
{
    AddProbe("p").on["update"] = [] { throw AssetError("Horn-1.wav", "is cut short"); };
    // Unlike a dead reference, this error is not logged and passed over but leaves Step.
    EXPECT_THAT([this] { Step(); }, ThrowsMessage<AssetError>(HasSubstr("Horn-1.wav")));
}
} // namespace
} // namespace gw
