#pragma once

#include "engine/core/Math.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Routine.h"

#include <functional>
#include <memory>

namespace gw
{
class Node;
class Playback;

enum class Loop
{
    Restart,
    Yoyo,
    // Each loop goes on from where the last one ended.
    Incremental
};

inline constexpr int forever = -1;

// What a kill does to the value on its way.
enum class Finish
{
    WhereItIs,
    // Jumps to the end and completes. An endless tween jumps to the end of one loop.
    AtEnd
};

// A handle to a value that moves by itself over time; it may be empty, and dropping it does not stop
// anything. A tween eases out-quad, runs in game time, and reads its start value when it begins. It dies with
// its target, and then calls nothing, so its callbacks may safely use the target.
class Tween
{
public:
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(std::shared_ptr<Playback> playback) : _playback(std::move(playback)) {}

    // Settings, given right after the tween is made. In a sequence, the sequence's kind of time counts.
    Tween Eased(Ease ease) const;
    Tween Delayed(float seconds) const;
    Tween Looped(int loops, Loop kind = Loop::Restart) const;
    Tween InRealTime() const;
    // One more target: the tween dies with it and is among its tweens.
    Tween OwnedBy(Object &owner) const;
    Tween OnUpdate(Callback callback) const;
    Tween OnComplete(Callback callback) const;
    Tween OnKill(Callback callback) const;

    // Neither completed nor killed.
    bool IsAlive() const;
    void Kill(Finish finish = Finish::WhereItIs) const;

    // Waits until it has completed or been killed.
    Wait operator co_await() const;

protected:
    friend class Sequence;

    std::shared_ptr<Playback> _playback;
};

// Tweens, pauses and calls on one timeline. Give the steps first and settings such as Looped last.
// A sequence without a tween has no target, so give it an owner.
class Sequence : public Tween
{
public:
    Sequence();

    // Starts at the sequence's end.
    Sequence Append(const Tween &step) const;
    // Starts together with the step appended last.
    Sequence Join(const Tween &step) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCall(Callback call) const;
};

// The makers of tweens. Those of a node's pose have the node as their target.
namespace tween
{
// The maker behind all the others. When the tween begins, `begin` reads what it starts from and returns the
// function that shows the eased progress: 0 at the start, 1 at the end, and beyond for overshoots and
// incremental loops.
using Show = std::function<void(float progress)>;
Tween Make(Object &target, float duration, std::function<Show()> begin);

// Any value that Lerp can blend, from what `get` reads when the tween begins.
template <class T, class Get, class Set>
Tween To(Object &target, Get get, Set set, T to, float duration)
{
    return Make(target, duration, [=]() -> Show {
        return [=, from = T(get())](float progress) { set(progress == 1 ? to : Lerp(from, to, progress)); };
    });
}

// The same from an explicit start, which applies at once.
template <class T, class Set>
Tween FromTo(Object &target, Set set, T from, T to, float duration)
{
    set(from);
    return To(
        target, [from] { return from; }, set, to, duration);
}

// Calls once after a delay, unless the owner has gone.
Tween After(Object &owner, float seconds, Tween::Callback call);

Tween Move(Node &node, Vec3 position, float duration);
Tween MoveZ(Node &node, float z, float duration);
Tween LocalMove(Node &node, Vec3 position, float duration);
Tween LocalMoveX(Node &node, float x, float duration);
Tween Scale(Node &node, Vec3 scale, float duration);
Tween Scale(Node &node, float scale, float duration);
Tween ScaleFromTo(Node &node, float from, float to, float duration);
// To Euler angles by the shortest way.
Tween Rotate(Node &node, Vec3 angles, float duration);
Tween LocalRotate(Node &node, Vec3 angles, float duration);
// From the node's local Euler angles to these, number by number, so that 360 is a whole turn.
Tween LocalSpin(Node &node, Vec3 angles, float duration);

// Additive: they apply only each frame's change, so something else may move the node meanwhile.
Tween LocalMoveBy(Node &node, Vec3 offset, float duration);
Tween ScaleBy(Node &node, Vec3 growth, float duration);

// Swings out by `punch` and dies down to the start in `vibrato` swings a second. Elasticity, 0..1, is how far
// the swings go to the other side.
Tween PunchScale(Node &node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Node &node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

// Kills every tween of the target, and every sequence that holds one.
void KillAll(const Object &target, Finish finish = Finish::WhereItIs);
} // namespace tween
} // namespace gw
