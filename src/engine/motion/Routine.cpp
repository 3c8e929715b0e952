/*
 * Ties coroutines to the RoutineRun that a RoutineRunner steps. Awaiting a Routine moves control
 * straight into its frame and passes the run down, and its end hands control back to the caller.
 * Awaiting a Wait parks the innermost coroutine and its condition in the run, where the runner
 * polls them. Stopping merely marks the run as ended; the runner frees the frames later, between
 * passes.
 */
#include "engine/motion/Routine.h"

#include "engine/core/Clock.h"
#include "engine/motion/RoutineRunner.h"

namespace gw
{
namespace
{
Wait WaitOn(double (*clock)(), float seconds)
{
    // The frame number is captured as well, so that a wait of 0 seconds, whose deadline has
    // already passed, still lasts until the next frame.
    return Wait([clock, until = clock() + seconds - Clock::tolerance, frame = Clock::FrameNumber()] {
        return clock() >= until && Clock::FrameNumber() > frame;
    });
}
} // namespace

Routine &Routine::operator=(Routine &&other) noexcept
{
    std::swap(_coroutine, other._coroutine);
    return *this;
}

Routine::~Routine()
{
    if (_coroutine)
        _coroutine.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Coroutine caller) const
{
    RoutineRun *run = caller.promise().run;
    // With the run ended, the awaited routine never starts: the no-op handle gives control back to
    // whoever resumed the run.
    if (run->ended)
        return std::noop_coroutine();
    _coroutine.promise().run = run;
    _coroutine.promise().caller = caller;
    return _coroutine;
}

void Routine::await_resume() const
{
    if (_coroutine.promise().failure)
        std::rethrow_exception(_coroutine.promise().failure);
}

bool RoutineHandle::IsRunning() const
{
    const auto run = _run.lock();
    return run && !run->ended;
}

void RoutineHandle::Stop() const
{
    if (const auto run = _run.lock())
        run->ended = true;
}

Wait::Wait(std::function<bool()> isOver, Moment moment) : _isOver(std::move(isOver)), _moment(moment) {}

bool Wait::await_suspend(Routine::Coroutine waiting)
{
    RoutineRun &run = *waiting.promise().run;
    // An ended run must suspend even if its condition holds, or the code after the co_await would
    // go on. An EndOfFrame wait also suspends, although its condition is true from the start,
    // because the runner has to reach that moment first.
    if (!run.ended && _moment == Moment::AfterUpdates && _isOver())
        return false;
    run.waiting = waiting;
    run.isOver = std::move(_isOver);
    run.moment = _moment;
    return true;
}

Wait WaitSeconds(float gameSeconds)
{
    return WaitOn(Clock::Now, gameSeconds);
}

Wait WaitRealSeconds(float realSeconds)
{
    return WaitOn(Clock::RealNow, realSeconds);
}

Wait NextFrame()
{
    return Wait([frame = Clock::FrameNumber()] { return Clock::FrameNumber() > frame; });
}

Wait EndOfFrame()
{
    return Wait([] { return true; }, Wait::Moment::EndOfFrame);
}

Wait WaitUntil(std::function<bool()> condition)
{
    return Wait(std::move(condition));
}
} // namespace gw
