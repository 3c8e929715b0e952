#pragma once

#include "engine/core/System.h"
#include "engine/motion/Routine.h"

#include <vector>

namespace gw
{
class Component;

// One routine that a component runs, with what it is waiting for.
struct RoutineRun
{
    Routine routine;
    Ref<Component> host;
    // The routine itself, or the innermost one that it awaits.
    std::coroutine_handle<> waiting;
    std::function<bool()> isOver;
    Wait::Moment moment = Wait::Moment::AfterUpdates;
    bool ended = false;
};

// Resumes routines, in the order they were started, when their waits are over.
class RoutineRunner : public System<RoutineRunner>
{
public:
    RoutineHandle Start(Component &host, Routine routine);
    void StopAllOf(const Component &host);
    void Resume(Wait::Moment moment);

    int Count() const;

private:
    static void Continue(RoutineRun &run);
    void FreeEnded();

    std::vector<std::shared_ptr<RoutineRun>> _runs;
};
} // namespace gw
