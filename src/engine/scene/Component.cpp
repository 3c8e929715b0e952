/*
 * Works out which life callbacks a component is due and makes them. Changes to its switch, its
 * node or its retirement all end in Refresh, which compares the new state with the stored flags,
 * so repeated calls are harmless.
 */
#include "engine/scene/Component.h"

#include "engine/core/Guarded.h"
#include "engine/motion/RoutineRunner.h"
#include "engine/scene/Stage.h"

namespace gw
{
void Component::SetEnabled(bool enabled)
{
    if (std::exchange(_enabled, enabled) != enabled && _awake)
        Refresh();
}

bool Component::IsDoomed() const
{
    return _removed || _node->IsDoomed();
}

void Component::Remove()
{
    // The flag keeps a second call from queueing it twice.
    if (!std::exchange(_removed, true))
        Stage::Current()._removedComponents.emplace_back(this);
}

RoutineHandle Component::Run(Routine routine)
{
    if (_retired || !_node->IsActiveInScene())
        return {};
    _hostsRoutines = true;
    return RoutineRunner::Current().Start(*this, std::move(routine));
}

void Component::StopAllRoutines()
{
    if (std::exchange(_hostsRoutines, false))
        RoutineRunner::Current().StopAllOf(*this);
}

// Makes the calls that are due after a change to the component's switch or its node's.
void Component::Refresh()
{
    Stage &stage = Stage::Current();
    if (!_awake)
    {
        if (_retired || !_node->IsActiveInScene())
            return;
        // Inside a builder the component only queues itself; waking comes with a later Refresh.
        if (stage._buildDepth > 0)
        {
            stage._awaitingWake.emplace_back(this);
            return;
        }
        _awake = true;
        Guarded([this] { OnWake(); });
    }

    // Read after OnWake, which may itself have switched the node off.
    const bool present = !_retired && _node->IsActiveInScene();
    if (!present)
        StopAllRoutines();
    const bool running = present && _enabled;
    // The flag changes before the callback, so a nested Refresh sees the new state.
    if (std::exchange(_running, running) == running)
        return;
    if (running && !_started && !std::exchange(_awaitsStart, true))
        stage._awaitingStart.emplace_back(this);
    Guarded([&] { running ? OnEnable() : OnDisable(); });
}

// False when it has retired before.
bool Component::Retire()
{
    if (std::exchange(_retired, true))
        return false;
    StopAllRoutines();
    if (_awake)
    {
        // `_retired` is already set, so this makes the OnDisable that must come before OnDestroy.
        Refresh();
        Guarded([this] { OnDestroy(); });
    }
    return true;
}
} // namespace gw
