/*
 * Builds tweens and sequences as thin handles over a shared Playback. A new playback is listed
 * with the current TweenRunner at once, and the settings then change it in place, so every copy of
 * the handle sees them. Each setting returns a copy of the handle for chaining. Ownership is kept
 * in the runner's bindings, through which a target's tweens are found and killed.
 */
#include "engine/motion/Tween.h"

#include "engine/motion/Playback.h"
#include "engine/motion/TweenRunner.h"

namespace gw
{
namespace
{
std::shared_ptr<Playback> Play(float length, std::function<tween::Show()> begin = {})
{
    auto playback = std::make_shared<Playback>(length, std::move(begin));
    TweenRunner::Current().Play(playback);
    return playback;
}
} // namespace

Tween Tween::Eased(Ease ease) const
{
    _playback->ease = ease;
    return *this;
}

Tween Tween::Delayed(float seconds) const
{
    _playback->delay = seconds;
    return *this;
}

Tween Tween::Looped(int loops, Loop kind) const
{
    // Other counts below 1 are raised to 1: both 0 and -3 play once, while -1 is `forever`.
    _playback->loops = loops == forever ? forever : std::max(loops, 1);
    _playback->loopKind = kind;
    return *this;
}

Tween Tween::InRealTime() const
{
    _playback->UseRealTime();
    return *this;
}

Tween Tween::OwnedBy(Object &owner) const
{
    TweenRunner::Current().Bind(_playback, owner);
    return *this;
}

Tween Tween::OnUpdate(Callback callback) const
{
    _playback->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Callback callback) const
{
    _playback->onComplete = std::move(callback);
    return *this;
}

Tween Tween::OnKill(Callback callback) const
{
    _playback->onKill = std::move(callback);
    return *this;
}

bool Tween::IsAlive() const
{
    return _playback && _playback->IsAlive();
}

void Tween::Kill(Finish finish) const
{
    // Killing a step of a sequence kills the outermost sequence that holds it, not just the step.
    if (IsAlive())
        _playback->Outermost().Kill(finish);
}

Wait Tween::operator co_await() const
{
    // The condition holds its own copy of the handle, so the playback outlasts the caller's. An
    // empty or finished tween is not alive, and awaiting it does not suspend.
    return WaitUntil([tween = *this] { return !tween.IsAlive(); });
}

Sequence::Sequence() : Tween(Play(0)) {}

Sequence Sequence::Append(const Tween &step) const
{
    _playback->Append(step._playback);
    return *this;
}

Sequence Sequence::Join(const Tween &step) const
{
    _playback->Join(step._playback);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const
{
    _playback->AppendInterval(seconds);
    return *this;
}

Sequence Sequence::AppendCall(Callback call) const
{
    // The call is a step of zero length that acts on completion, so it keeps its place in the
    // order of steps.
    return Append(Tween(Play(0)).OnComplete(std::move(call)));
}

Tween tween::Make(Object &target, float duration, std::function<Show()> begin)
{
    return Tween(Play(duration, std::move(begin))).OwnedBy(target);
}

Tween tween::After(Object &owner, float seconds, Tween::Callback call)
{
    // Nothing is shown on the way: the duration serves as the delay, and binding to the owner is
    // what cancels the call when the owner goes.
    return Make(owner, seconds, {}).OnComplete(std::move(call));
}

void tween::KillAll(const Object &target, Finish finish)
{
    TweenRunner::Current().KillAllOf(target, finish);
}
} // namespace gw
