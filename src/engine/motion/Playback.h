#pragma once

#include "engine/motion/Tween.h"

#include <vector>

namespace gw
{
// What a Tween handle points to: a timeline that shows one value, or holds other playbacks, or only calls
// back. Only the outermost one follows a clock; it moves those that it holds.
class Playback
{
public:
    Playback(float length, std::function<tween::Show()> begin);

    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    Loop loopKind = Loop::Restart;
    Tween::Callback onUpdate;
    Tween::Callback onComplete;
    Tween::Callback onKill;

    bool IsAlive() const { return _state == State::Playing; }
    bool IsHeld() const { return _holder != nullptr; }
    Playback &Outermost() { return _holder ? _holder->Outermost() : *this; }

    void UseRealTime();
    void Append(std::shared_ptr<Playback> step);
    void Join(std::shared_ptr<Playback> step);
    void AppendInterval(float seconds);

    // Catches up with its clock.
    void Step();
    void Kill(Finish finish);
    // Ends without a call.
    void Drop();
    // Lets go of what its callbacks hold. Not while one of them runs.
    void Release();

private:
    enum class State
    {
        Playing,
        Finishing,
        Over
    };

    struct HeldStep
    {
        std::shared_ptr<Playback> playback;
        double start;
    };

    bool IsOver();
    double ClockNow() const;
    double Duration() const;
    void Hold(std::shared_ptr<Playback> step, double start);
    void Advance(double time);
    void Retreat(double time);
    void ShowLoopAt(double time);
    void ShowForward(double position);
    void ShowBackward(double position);
    void CallKilled();

    double _length;
    std::function<tween::Show()> _begin;
    tween::Show _show;
    std::vector<HeldStep> _steps;
    double _lastStart = 0;
    Playback *_holder = nullptr;

    State _state = State::Playing;
    bool _realTime = false;
    bool _begun = false;
    bool _completed = false;
    int _loop = 0;
    double _elapsed = 0;
    double _lastClock;
};
} // namespace gw
