#pragma once

#include "engine/core/Event.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace gw
{
struct RoutineRun;

// A timed behaviour written as a coroutine. It does nothing until a component runs it or another routine
// awaits it. It can co_await the waits below, another routine, a tween or an event. Pass its arguments by
// value.
class [[nodiscard]] Routine
{
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type
    {
        struct ReturnToCaller : std::suspend_always
        {
            std::coroutine_handle<> await_suspend(Coroutine finished) const noexcept
            {
                return finished.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineRun *run = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine() = default;
    Routine(Routine &&other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    Routine &operator=(Routine &&other) noexcept;
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Coroutine caller) const;
    void await_resume() const;

private:
    friend class RoutineRunner;

    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

// Names a routine that a component runs. Dropping the handle does not stop it.
class RoutineHandle
{
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : _run(std::move(run)) {}

    bool IsRunning() const;
    // A routine that is executing right now goes on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> _run;
};

// Something for a routine to co_await.
class [[nodiscard]] Wait
{
public:
    enum class Moment
    {
        AfterUpdates,
        EndOfFrame
    };

    explicit Wait(std::function<bool()> isOver, Moment moment = Moment::AfterUpdates);

    bool await_ready() const { return false; }
    bool await_suspend(Routine::Coroutine waiting);
    void await_resume() const {}

private:
    std::function<bool()> _isOver;
    Moment _moment;
};

// A wait in seconds lasts at least until the next frame.
Wait WaitSeconds(float gameSeconds);
Wait WaitRealSeconds(float realSeconds);
Wait NextFrame();
Wait EndOfFrame();
// Does not suspend when the condition already holds. Inside a co_await expression capture by reference only:
// GCC 12 destroys by-value captures twice there.
Wait WaitUntil(std::function<bool()> condition);

// Waits until the event is next raised.
template <class... Args>
Wait operator co_await(Event<Args...> &event)
{
    struct Listener : Object
    {
        bool heard = false;
    };
    auto listener = std::make_shared<Listener>();
    event.Subscribe(*listener, [heard = &listener->heard](Args...) { *heard = true; });
    return WaitUntil([listener] { return listener->heard; });
}
} // namespace gw
