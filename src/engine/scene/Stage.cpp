/*
 * Drives components through each frame and nodes through their end. Build gathers new components
 * and refreshes them in order once the outermost builder returns; StartComponents empties the
 * start queue into three sorted lists, which RunPass walks and compacts. Destruction is asked for
 * first and carried out in DestroyDoomed, where goodbyes come before freeing. The lists hold Refs,
 * which own nothing and may turn null.
 */
#include "engine/scene/Stage.h"

#include "engine/core/Clock.h"
#include "engine/core/Guarded.h"
#include "engine/motion/TweenRunner.h"
#include "engine/scene/Scenes.h"

namespace gw
{
namespace
{
auto Rank(const Component &component)
{
    // The serial settles ties, which the unstable std::ranges::sort would leave in any order: (0,
    // 7) goes before (0, 9), and both before (1, 2).
    return std::pair(component.ExecutionOrder(), component.Serial());
}
} // namespace

Stage::~Stage()
{
    // Done here, while the members that goodbyes may still use exist.
    Clear();
}

void Stage::Build(const std::function<void()> &builder)
{
    ++_buildDepth;
    try
    {
        builder();
    }
    catch (...)
    {
        // Half-built components never wake.
        if (--_buildDepth == 0)
            _awaitingWake.clear();
        throw;
    }
    // The list is taken out before anything wakes. A Build called by a waking component therefore
    // starts with an empty list at depth 0, and wakes its own additions.
    if (--_buildDepth == 0)
        RefreshInOrder(std::exchange(_awaitingWake, {}));
}

void Stage::SortByExecutionOrder(Components &components)
{
    // Must come before the sort, as Rank dereferences each entry.
    std::erase(components, nullptr);
    std::ranges::sort(components, {}, [](const Ref<Component> &each) { return Rank(*each); });
}

void Stage::RefreshInOrder(Components components)
{
    SortByExecutionOrder(components);
    for (const auto &component : components)
        component->Refresh();
}

void Stage::LoadFirstScene()
{
    for (const auto &initializer : _initializers)
        Guarded(initializer);
    // A scene that an initializer asked for takes precedence over scene 0.
    if (!_nextScene && !_scenes.empty())
        _nextScene = 0;
    ChangeSceneIfAsked();
}

void Stage::StartComponents()
{
    while (!_awaitingStart.empty())
    {
        // Swapped out so that OnStart can queue more components without disturbing this loop. The
        // outer loop starts those in a further batch of the same call.
        Components batch = std::exchange(_awaitingStart, {});
        SortByExecutionOrder(batch);
        for (const auto &component : batch)
        {
            // Cleared also for a component that is not live, which leaves the queue without being
            // started.
            component->_awaitsStart = false;
            if (!component->IsLive())
                continue;
            component->_started = true;
            Enlist(*component);
            Guarded([&] { component->OnStart(); });
        }
    }
}

void Stage::Enlist(Component &component)
{
    const auto rank = Rank(component);
    // A component joins all three lists, and RunPass drops it from those whose bit is set in its
    // _idleIn.
    for (Components *members : {&_stepping, &_updating, &_lateUpdating})
    {
        // A newcomer nearly always belongs at the end.
        auto place = members->end();
        // Steps over empty Refs too, as they have no rank. Among execution orders 0, 0, 5, a
        // newcomer of order 0 with the highest serial steps back once and lands before the 5.
        while (place != members->begin() && (!place[-1] || rank < Rank(*place[-1])))
            --place;
        members->insert(place, component);
    }
}

// Components join the lists only in StartComponents, so a pass can walk its list while callbacks run.
void Stage::RunPass(Components &members, std::uint8_t pass, void (Component::*callback)())
{
    // Survivors move forward over the gaps, in order: when the second of five is gone, the third
    // moves to index 1. The write position never overtakes the one being read.
    std::size_t kept = 0;
    for (const Ref<Component> &member : members)
    {
        Component *component = member.Get();
        if (!component)
            continue;
        // A component that is not live misses the callback, but that alone does not cost it its
        // place.
        if (component->IsLive())
            Guarded([&] { (component->*callback)(); });
        // Tested after the callback, so a bit set during the call counts at once.
        if (!(component->_idleIn & pass))
            members[kept++] = member;
    }
    members.resize(kept);
}

void Stage::RunPhysicsStepCallbacks()
{
    RunPass(_stepping, Component::physicsStepPass, &Component::OnPhysicsStep);
}

void Stage::Update()
{
    RunPass(_updating, Component::updatePass, &Component::OnUpdate);
}

void Stage::LateUpdate()
{
    RunPass(_lateUpdating, Component::lateUpdatePass, &Component::OnLateUpdate);
}

// False when nothing under the node had a goodbye left to say.
bool Stage::Retire(Node &node)
{
    bool any = false;
    // By index and with the size read anew, as a goodbye may add components here. The |= still
    // retires the rest after a first true, where || would skip them.
    for (std::size_t i = 0; i < node._components.size(); ++i)
        any |= node._components[i]->Retire();
    for (Node *child : node.Children())
        if (child->IsDoomed())
            any |= Retire(*child);
    return any;
}

// By index, as a goodbye may doom more. What a destructor doomed last time may have gone already.
bool Stage::RetireDoomed()
{
    bool any = false;
    for (std::size_t i = 0; i < _doomedNodes.size(); ++i)
        if (Node *node = _doomedNodes[i].Get())
            any |= Retire(*node);
    for (std::size_t i = 0; i < _removedComponents.size(); ++i)
        if (Component *component = _removedComponents[i].Get())
            any |= component->Retire();
    return any;
}

void Stage::DestroyDoomed()
{
    std::erase_if(_timedDestructions, [](const TimedDestruction &each) {
        if (each.node && Clock::Now() + Clock::tolerance >= each.at)
            each.node->Destroy();
        // Also drops entries whose node was doomed or freed in another way before its time came.
        return !each.node || each.node->_doomed;
    });
    if (_doomedNodes.empty() && _removedComponents.empty())
        return;

    // Everything says goodbye before anything is freed, also what a goodbye puts under a node that is done.
    while (RetireDoomed())
        continue;

    // Both lists are taken out before freeing, so what a destructor dooms lands in a fresh list
    // and waits for the next call.
    for (const auto &component : std::exchange(_removedComponents, {}))
        if (component)
            std::erase_if(component->GetNode()._components,
                          [gone = component.Get()](auto &each) { return each.get() == gone; });
    for (const auto &node : std::exchange(_doomedNodes, {}))
        if (node)
            node->Detach();
    TweenRunner::Current().DropOrphans();
}

void Stage::ChangeSceneIfAsked()
{
    if (!_nextScene)
        return;
    // Cleared before the goodbyes and the builder run, so a Load that they make stays pending for
    // the next call. CurrentName() already gives the new scene while the old nodes say goodbye.
    _currentScene = std::exchange(_nextScene, std::nullopt);
    DestroyRoots(/*keptOnesToo=*/false);
    Guarded([this] { Build(_scenes[*_currentScene].builder); });
}

void Stage::Clear()
{
    DestroyRoots(/*keptOnesToo=*/true);
}

// Over and over, as a goodbye may make new nodes.
void Stage::DestroyRoots(bool keptOnesToo)
{
    const auto mustGo = [keptOnesToo](const auto &root) { return keptOnesToo || !root->_kept; };
    while (std::ranges::any_of(_roots, mustGo))
    {
        for (const auto &root : _roots)
            if (mustGo(root))
                root->Destroy();
        DestroyDoomed();
    }
}

void Stage::Broadcast(const std::function<void(Component &)> &send)
{
    // Gathered once, so components added by a callback miss this message. IsLive is asked again
    // before each call, as an earlier listener may have changed the answer.
    const auto all = Scenes::FindAll<Component>();
    Components listeners(all.begin(), all.end());
    SortByExecutionOrder(listeners);
    for (const auto &listener : listeners)
        if (listener->IsLive())
            Guarded([&] { send(*listener); });
}

void Stage::SendPause(bool paused)
{
    Broadcast([paused](Component &each) { each.OnPause(paused); });
}

void Stage::SendFocus(bool focused)
{
    Broadcast([focused](Component &each) { each.OnFocus(focused); });
}

void Stage::SendQuit()
{
    Broadcast([](Component &each) { each.OnQuit(); });
}

int Stage::NodeCount() const
{
    int count = 0;
    for (const auto &root : _roots)
        root->Visit([&count](Node &) { ++count; }, Search::All);
    return count;
}
} // namespace gw
