/*
 * Keeps the list of playbacks to step and the bindings from targets to playbacks. A step first
 * drops tweens whose target has gone, then advances the rest, and sweeps last, so the list does
 * not shrink while it is being walked. Playbacks held by another are passed over here and leave
 * the list.
 */
#include "engine/motion/TweenRunner.h"

#include "engine/core/Guarded.h"
#include "engine/motion/Playback.h"

namespace gw
{
TweenRunner::~TweenRunner()
{
    for (const auto &playback : _playing)
        playback->Drop();
    Sweep();
}

void TweenRunner::Play(std::shared_ptr<Playback> playback)
{
    _playing.push_back(std::move(playback));
}

void TweenRunner::Bind(std::shared_ptr<Playback> playback, Object &target)
{
    // The address finds the target's tweens, and the Ref tells whether it still lives, since a new
    // object may reuse the address of a destroyed one.
    _bindings.push_back({&target, target, std::move(playback)});
}

void TweenRunner::KillAllOf(const Object &target, Finish finish)
{
    // Tweens that the kill callbacks start are spared.
    for (std::size_t i = 0, count = _bindings.size(); i < count; ++i)
        if (_bindings[i].address == &target && _bindings[i].target)
            _bindings[i].playback->Outermost().Kill(finish);
}

void TweenRunner::Step()
{
    DropOrphans();
    // The count is taken beforehand, so tweens started by callbacks wait for the next step.
    // Indexing survives the list growing under it.
    for (std::size_t i = 0, count = _playing.size(); i < count; ++i)
    {
        Playback &playback = *_playing[i];
        if (!playback.IsAlive() || playback.IsHeld())
            continue;
        if (!Guarded([&playback] { playback.Step(); }))
            playback.Drop();
    }
    overshoot = 0;
    Sweep();
}

void TweenRunner::DropOrphans()
{
    const std::uint64_t destroyed = Object::DestroyedCount();
    // Stores the new count and compares the old one in a single move.
    if (std::exchange(_destroyedAtLastCheck, destroyed) == destroyed)
        return;
    for (const Binding &binding : _bindings)
        if (!binding.target)
            binding.playback->Outermost().Drop();
}

void TweenRunner::Sweep()
{
    // Releasing a callback can destroy what it holds, and that can start or kill tweens.
    std::vector<std::shared_ptr<Playback>> ended;
    // Held playbacks leave the list without being released, as they are still in use. The ended
    // ones stay in the local list until both members are in order.
    std::erase_if(_playing, [&ended](const auto &playback) {
        if (!playback->IsAlive() && !playback->IsHeld())
            ended.push_back(playback);
        return !playback->IsAlive() || playback->IsHeld();
    });
    if (ended.empty())
        return;
    // A held playback that is alive keeps its binding, so the loss of its target still reaches the
    // outermost sequence.
    std::erase_if(_bindings, [](const Binding &binding) { return !binding.playback->IsAlive(); });
    for (const auto &playback : ended)
        playback->Release();
}

int TweenRunner::Count() const
{
    return static_cast<int>(
        std::ranges::count_if(_playing, [](const auto &each) { return each->IsAlive() && !each->IsHeld(); }));
}
} // namespace gw
