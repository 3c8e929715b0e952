#pragma once

#include "engine/core/Ref.h"
#include "engine/core/System.h"

#include <memory>
#include <vector>

namespace gw
{
class Playback;
enum class Finish;

// Steps the tweens in the order they were made, and knows which target each belongs to.
class TweenRunner : public System<TweenRunner>
{
public:
    ~TweenRunner();

    // While a tween completes: how far into the frame it really ended. A tween started from its callbacks
    // begins there, so that a chain of them keeps the same pace at every frame rate.
    double overshoot = 0;

    void Play(std::shared_ptr<Playback> playback);
    void Bind(std::shared_ptr<Playback> playback, Object &target);
    void KillAllOf(const Object &target, Finish finish);
    void Step();
    // Ends the tweens whose target has gone. Costs nothing unless something was destroyed since the last
    // call.
    void DropOrphans();

    int Count() const;

private:
    struct Binding
    {
        const Object *address;
        Ref<Object> target;
        std::shared_ptr<Playback> playback;
    };

    void Sweep();

    std::vector<std::shared_ptr<Playback>> _playing;
    std::vector<Binding> _bindings;
    std::uint64_t _destroyedAtLastCheck = 0;
};
} // namespace gw
