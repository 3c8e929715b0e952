/*
 * Moves timelines that can nest, loop and run backward. Step turns clock time into time on the
 * outermost playback, and Advance begins it when first reached, works through the loops gone by
 * and shows the current one. Showing forward advances the held steps, showing backward retreats
 * them. Callbacks can end a playback at any point, so the state is asked again after they run.
 */
#include "engine/motion/Playback.h"

#include "engine/core/Clock.h"
#include "engine/motion/TweenRunner.h"

#include <limits>

namespace gw
{
Playback::Playback(float length, std::function<tween::Show()> begin)
    : _length(std::max(length, 0.0f)), _begin(std::move(begin)),
      _lastClock(Clock::Now() - TweenRunner::Current().overshoot)
{}

double Playback::ClockNow() const
{
    return _realTime ? Clock::RealNow() : Clock::Now();
}

double Playback::Duration() const
{
    return loops == forever ? std::numeric_limits<double>::infinity() : _length * loops;
}

void Playback::UseRealTime()
{
    _realTime = true;
    // The two clocks need not agree, so the gap between them must not count as time passed.
    _lastClock = ClockNow();
}

void Playback::Append(std::shared_ptr<Playback> step)
{
    _lastStart = _length + step->delay;
    Hold(std::move(step), _lastStart);
}

void Playback::Join(std::shared_ptr<Playback> step)
{
    // Counts from the last appended step's start, its delay included. In an empty sequence,
    // appending with a delay of 1 and joining with 0.5 starts them at 1 and 1.5.
    const double start = _lastStart + step->delay;
    Hold(std::move(step), start);
}

void Playback::AppendInterval(float seconds)
{
    _lastStart = _length;
    _length += seconds;
}

void Playback::Hold(std::shared_ptr<Playback> step, double start)
{
    if (step->IsHeld() || step->loops == forever || !step->IsAlive() || !IsAlive())
        throw std::logic_error("a sequence that is playing takes only new tweens that end");
    step->_holder = this;
    _length = std::max(_length, start + step->Duration());
    _steps.push_back({std::move(step), start});
}

void Playback::Step()
{
    const double now = ClockNow();
    const double passed = now - std::exchange(_lastClock, now);
    _elapsed += passed;
    const double time = _elapsed - delay;
    // Even without a delay a timed tween waits for time to pass, so that what is frozen shows and calls
    // nothing.
    if (time < -Clock::tolerance || (passed == 0 && _length > 0))
        return;
    // Set before Advance, so that playbacks made in its callbacks can read it.
    TweenRunner::Current().overshoot =
        _realTime ? 0 : std::clamp(time - Duration(), 0.0, double(Clock::FrameTime()));
    Advance(std::max(time, 0.0));
}

// A target that is not a node or a component can go at any moment, so this looks afresh.
bool Playback::IsOver()
{
    TweenRunner::Current().DropOrphans();
    return _state == State::Over;
}

// Every callback may kill this playback or free its target, hence the checks after each.
void Playback::Advance(double time)
{
    if (IsOver())
        return;
    // Beginning this late means that a start value is read after the delay, not when the tween was
    // made.
    if (!std::exchange(_begun, true) && _begin)
        _show = _begin();

    const bool done = time + Clock::tolerance >= Duration();
    // With a length of 0.5 and 3 loops, time 1.2 is in loop 2, at 0.2. At 1.5 the division would
    // give 3, hence the last loop when done.
    const int loop = done          ? loops - 1
                     : _length > 0 ? static_cast<int>((time + Clock::tolerance) / _length)
                                   : 0;
    // Each loop that was skipped over is still shown at its end, so its steps finish and call
    // back. Rewinding then readies them for the next loop; a yoyo turns around instead.
    while (_loop < loop && !IsOver())
    {
        ShowLoopAt(_length);
        ++_loop;
        if (loopKind != Loop::Yoyo && !_steps.empty())
            ShowBackward(0);
    }
    ShowLoopAt(done ? _length : std::max(time - loop * _length, 0.0));
    if (onUpdate && !IsOver())
        onUpdate();

    if (!done || IsOver())
        return;
    _completed = true;
    // Dropped before onComplete, so a Kill from there does nothing. A held playback stays alive,
    // as its holder may rewind it.
    if (!IsHeld())
        Drop();
    if (onComplete)
        onComplete();
}

void Playback::Retreat(double time)
{
    if (!_begun)
        return;
    _completed = false;
    // Capped at the last loop, so that a time at the very end means the end of that loop and not
    // the start of one more.
    _loop = _length > 0 ? std::min(static_cast<int>(time / _length), std::max(loops - 1, 0)) : 0;
    ShowBackward(time - _loop * _length);
}

void Playback::ShowLoopAt(double time)
{
    if (loopKind == Loop::Yoyo && _loop % 2 == 1)
        ShowBackward(_length - time);
    else
        ShowForward(time);
}

void Playback::ShowForward(double position)
{
    if (_show && !IsOver())
    {
        // In its third loop an incremental playback shows 2 to 3 rather than 0 to 1, and so
        // carries on from where it was.
        const float loopsDone = loopKind == Loop::Incremental ? static_cast<float>(_loop) : 0;
        _show(loopsDone + Eased(ease, _length > 0 ? static_cast<float>(position / _length) : 1));
    }
    for (std::size_t i = 0; i < _steps.size() && !IsOver(); ++i)
        if (Playback &step = *_steps[i].playback;
            !step._completed && position + Clock::tolerance >= _steps[i].start)
            step.Advance(std::max(position - _steps[i].start, 0.0));
}

void Playback::ShowBackward(double position)
{
    if (IsOver())
        return;
    if (_show)
        _show(Eased(ease, _length > 0 ? static_cast<float>(position / _length) : 0));
    // Last step first, so where several steps move the same value, the earliest has the final
    // word. Steps that end before this position are left alone.
    for (auto step = _steps.rbegin(); step != _steps.rend(); ++step)
        if (position <= step->start + step->playback->Duration())
            step->playback->Retreat(std::max(position - step->start, 0.0));
}

void Playback::Kill(Finish finish)
{
    if (!IsAlive() || IsOver())
        return;
    if (finish == Finish::AtEnd)
    {
        _state = State::Finishing;
        // An endless playback has no end to go to, so the loop it is in becomes its last.
        if (loops == forever)
            loops = _loop + 1;
        Advance(Duration());
    }
    Drop();
    CallKilled();
}

void Playback::CallKilled()
{
    // Steps that have completed are not told of the kill; the others hear of it before their
    // holder does.
    for (const HeldStep &step : _steps)
        if (!step.playback->_completed)
            step.playback->CallKilled();
    if (onKill)
        onKill();
}

void Playback::Drop()
{
    _state = State::Over;
    for (const HeldStep &step : _steps)
        step.playback->Drop();
}

void Playback::Release()
{
    for (const HeldStep &step : std::exchange(_steps, {}))
        step.playback->Release();
    _holder = nullptr;
    _begin = nullptr;
    _show = nullptr;
    onUpdate = onComplete = onKill = nullptr;
}
} // namespace gw
