#include "engine/motion/RoutineRunner.h"

#include "engine/core/Guarded.h"
#include "engine/scene/Component.h"

#include <algorithm>

namespace gw
{
RoutineHandle RoutineRunner::Start(Component &host, Routine routine)
{
    const auto run = _runs.emplace_back(std::make_shared<RoutineRun>());
    run->host = host;
    run->waiting = routine._coroutine;
    routine._coroutine.promise().run = run.get();
    run->routine = std::move(routine);
    Guarded([&] { Continue(*run); });
    return RoutineHandle(run);
}

void RoutineRunner::Continue(RoutineRun &run)
{
    run.waiting.resume();
    if (run.routine._coroutine.done())
    {
        run.ended = true;
        run.routine.await_resume();
    }
}

void RoutineRunner::StopAllOf(const Component &host)
{
    for (const auto &run : _runs)
        if (run->host == &host)
            run->ended = true;
}

void RoutineRunner::Resume(Wait::Moment moment)
{
    // A routine started during this pass has already run to its first wait.
    for (std::size_t i = 0, count = _runs.size(); i < count; ++i)
    {
        RoutineRun &run = *_runs[i];
        if (run.ended || run.moment != moment || run.host->IsDoomed())
            continue;
        const bool sound = Guarded([&run] {
            if (run.isOver() && !run.ended)
                Continue(run);
        });
        if (!sound)
            run.ended = true;
    }
    FreeEnded();
}

// Only between passes is no routine executing, so only then can their frames be freed. What a frame holds may
// start or stop routines as it goes, so the list is put in order first.
void RoutineRunner::FreeEnded()
{
    std::vector<std::shared_ptr<RoutineRun>> ended;
    std::erase_if(_runs, [&ended](const auto &run) {
        if (run->ended)
            ended.push_back(run);
        return run->ended;
    });
}

int RoutineRunner::Count() const
{
    return static_cast<int>(std::ranges::count(_runs, false, &RoutineRun::ended));
}
} // namespace gw
