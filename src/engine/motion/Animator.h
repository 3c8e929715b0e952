#pragma once

#include "engine/core/Math.h"
#include "engine/motion/Animated.h"
#include "engine/motion/Curve.h"

#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <vector>

namespace gw
{
// Plays one named state at a time, a small keyframed clip, and cross-fades between them. A clip moves nodes
// away from their rest pose, which is the local pose they have when a state first mentions them; whatever the
// current state does not mention goes back to rest. Nothing plays until it is asked for. Switched off, the
// animator holds still and lets go of the nodes.
//
//     animator.AddState("Fire", 0.4f).Move(barrel, {0, -0.2f, 0}, {{0, 0}, {0.05f, 1}, {0.4f, 0}});
//     animator.AddState("Hover", 1).Looped().Turn(rotor, {0, 0, 360}, Curve::Linear({{0, 0}, {1, 1}}));
class Animator final : public Animated
{
public:
    // Names a number that states can drive.
    enum class Value : std::size_t
    {};

    // The curves run over seconds, and give the share of the offset, angles or growth that applies.
    class State
    {
    public:
        State(Animator &animator, std::string name, float length)
            : _animator(animator), _name(std::move(name)), _length(length)
        {}

        // Without this, a state plays once and holds its last pose.
        State &Looped();

        State &Move(Node &node, Vec3 offset, Curve curve);
        State &Turn(Node &node, Vec3 angles, Curve curve);
        // The scale becomes the rest scale times (1 + growth).
        State &Grow(Node &node, Vec3 growth, Curve curve);
        // Here the curve is the value itself.
        State &Drive(Value value, Curve curve);

    private:
        friend class Animator;

        struct Track
        {
            std::size_t channel;
            Vec3 amount;
            Curve curve;
        };

        Animator &_animator;
        std::string _name;
        float _length;
        bool _looped = false;
        std::vector<Track> _tracks;
    };

    State &AddState(std::string name, float seconds);
    // Any other number, such as an alpha. `show` is no longer called once `owner` has gone.
    Value AddValue(Object &owner, float rest, std::function<void(float)> show);

    // Both start the state from its beginning, also when it is the current one. An unknown state is an error.
    void Play(std::string_view state) { CrossFade(state, 0); }
    void CrossFade(std::string_view state, float seconds);
    // Empty before anything has played.
    std::string_view CurrentState() const;

    // A trigger that is set lowers itself on the animator's next frame and cross-fades to its state.
    void AddTrigger(std::string name, std::string state, float fadeSeconds = 0);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    std::vector<std::string> TriggerNames() const;

private:
    enum class Property
    {
        Position,
        Rotation,
        Scale,
        Number
    };

    // One thing that states move. Its values are distances from rest.
    struct Channel
    {
        Ref<Object> target;
        Property property;
        std::function<void(Vec3)> show;
        float restNumber = 0;
        Vec3 shown{0};
        Vec3 fadeStart{0};
    };

    struct Trigger
    {
        std::string name;
        std::string state;
        float fadeSeconds;
        bool isSet = false;
    };

    void Advance(float seconds) override;
    void FireTrigger();
    void ShowPose();
    Vec3 Sample(std::size_t channel) const;
    std::size_t ChannelOf(Node &node, Property property, std::function<void(Vec3)> show);
    void ChangeTrigger(std::string_view name, bool isSet);

    std::list<State> _states;
    std::vector<Channel> _channels;
    std::vector<Trigger> _triggers;
    const State *_current = nullptr;
    float _time = 0;
    float _fadeLength = 0;
    float _fadeLeft = 0;
    bool _moving = false;
};
} // namespace gw
