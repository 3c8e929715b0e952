/*
 * Plays keyframed states over a list of channels that all states share. Building a state opens a
 * channel for a node's property, or finds the one already there, and stores tracks that point to
 * it by index. Each frame Advance fires at most one trigger, moves the clock and the fade, and
 * then ShowPose adds up the current state's tracks and blends the sum with the pose the fade began
 * from. A channel without a track sums to zero, which is rest.
 */
#include "engine/motion/Animator.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace gw
{
namespace
{
// The same angles, each within half a turn of its counterpart in `near`.
Vec3 Unwound(Vec3 angles, Vec3 near)
{
    // With 350 in `near`, an angle of 10 becomes 370, so a blend between them covers 20 degrees
    // and not 340.
    for (int i = 0; i < 3; ++i)
        angles[i] = near[i] + AngleDelta(near[i], angles[i]);
    return angles;
}
} // namespace

Animator::State &Animator::State::Looped()
{
    _looped = true;
    return *this;
}

Animator::State &Animator::State::Move(Node &node, Vec3 offset, Curve curve)
{
    // The rest position is read here, but it is kept only if this opens the channel; a later
    // mention of the node finds the old channel and its first rest.
    const auto show = [&node, rest = node.LocalPosition()](Vec3 by) { node.SetLocalPosition(rest + by); };
    _tracks.push_back({_animator.ChannelOf(node, Property::Position, show), offset, std::move(curve)});
    return *this;
}

Animator::State &Animator::State::Turn(Node &node, Vec3 angles, Curve curve)
{
    const auto show = [&node, rest = node.LocalRotation()](Vec3 by) {
        node.SetLocalRotation(rest * Euler(by));
    };
    _tracks.push_back({_animator.ChannelOf(node, Property::Rotation, show), angles, std::move(curve)});
    return *this;
}

Animator::State &Animator::State::Grow(Node &node, Vec3 growth, Curve curve)
{
    const auto show = [&node, rest = node.LocalScale()](Vec3 by) { node.SetLocalScale(rest * (1.0f + by)); };
    _tracks.push_back({_animator.ChannelOf(node, Property::Scale, show), growth, std::move(curve)});
    return *this;
}

Animator::State &Animator::State::Drive(Value value, Curve curve)
{
    _tracks.push_back({static_cast<std::size_t>(value), Vec3(1), std::move(curve)});
    return *this;
}

Animator::State &Animator::AddState(std::string name, float seconds)
{
    // The list never moves its elements, so the returned reference, and `_current`, stay valid as
    // more states are added.
    return _states.emplace_back(*this, std::move(name), seconds);
}

Animator::Value Animator::AddValue(Object &owner, float rest, std::function<void(float)> show)
{
    const auto showNumber = [rest, show = std::move(show)](Vec3 by) { show(rest + by.x); };
    // Channels are never removed, so the index can serve as the lasting name of the value.
    _channels.push_back({owner, Property::Number, showNumber, rest});
    return static_cast<Value>(_channels.size() - 1);
}

std::size_t Animator::ChannelOf(Node &node, Property property, std::function<void(Vec3)> show)
{
    for (std::size_t i = 0; i < _channels.size(); ++i)
        if (_channels[i].target == &node && _channels[i].property == property)
            return i;
    _channels.push_back({node, property, std::move(show)});
    return _channels.size() - 1;
}

void Animator::CrossFade(std::string_view state, float seconds)
{
    const auto found = std::ranges::find(_states, state, &State::_name);
    if (found == _states.end())
        return Log::Error("the animator of {} has no state \"{}\"", GetNode().Name(), state);

    _current = &*found;
    _time = 0;
    _fadeLength = _fadeLeft = std::max(seconds, 0.0f);
    _moving = true;
    for (std::size_t i = 0; i < _channels.size(); ++i)
    {
        Channel &channel = _channels[i];
        const bool isTurn = channel.property == Property::Rotation;
        // Starting from what is shown, even halfway through another fade, avoids a jump. Sample
        // reads the new state at time 0, so `_current` and `_time` must be set before this loop.
        channel.fadeStart = isTurn ? Unwound(channel.shown, Sample(i)) : channel.shown;
    }
}

std::string_view Animator::CurrentState() const
{
    return _current ? std::string_view(_current->_name) : std::string_view();
}

void Animator::AddTrigger(std::string name, std::string state, float fadeSeconds)
{
    _triggers.push_back({std::move(name), std::move(state), fadeSeconds});
}

void Animator::SetTrigger(std::string_view name)
{
    ChangeTrigger(name, true);
}

void Animator::ResetTrigger(std::string_view name)
{
    ChangeTrigger(name, false);
}

void Animator::ChangeTrigger(std::string_view name, bool isSet)
{
    const auto found = std::ranges::find(_triggers, name, &Trigger::name);
    if (found == _triggers.end())
        return Log::Error("the animator of {} has no trigger \"{}\"", GetNode().Name(), name);
    found->isSet = isSet;
}

std::vector<std::string> Animator::TriggerNames() const
{
    std::vector<std::string> names;
    for (const Trigger &trigger : _triggers)
        names.push_back(trigger.name);
    return names;
}

void Animator::Advance(float seconds)
{
    FireTrigger();
    if (!_moving)
        return;

    const State &state = *_current;
    // A looped state of length 0 counts as one that plays once, since fmod by zero gives no usable
    // time.
    const bool repeats = state._looped && state._length > 0;
    _time = repeats ? std::fmod(_time + seconds, state._length) : std::min(_time + seconds, state._length);
    _fadeLeft = std::max(_fadeLeft - seconds, 0.0f);
    // Once the clip and the fade are both over, this frame still shows the last pose; after that
    // the nodes are no longer written.
    _moving = repeats || _time < state._length || _fadeLeft > 0;
    ShowPose();
}

void Animator::FireTrigger()
{
    const auto trigger = std::ranges::find(_triggers, true, &Trigger::isSet);
    if (trigger == _triggers.end())
        return;
    // Lowered before the fade, so a trigger with an unknown state logs one error and not one every
    // frame. Other raised triggers wait for later frames, in the order they were added.
    trigger->isSet = false;
    CrossFade(trigger->state, trigger->fadeSeconds);
}

void Animator::ShowPose()
{
    // With 0.05 left of a 0.2 second fade, a quarter of the old pose remains. A fade of 0 never
    // reaches the division.
    const float oldShare = _fadeLeft > 0 ? _fadeLeft / _fadeLength : 0;
    for (std::size_t i = 0; i < _channels.size(); ++i)
    {
        Channel &channel = _channels[i];
        channel.shown = Lerp(Sample(i), channel.fadeStart, oldShare);
        if (channel.target)
            channel.show(channel.shown);
    }
}

Vec3 Animator::Sample(std::size_t channel) const
{
    Vec3 sum(0);
    // Tracks on one channel add up. For a driven number at rest 0.2, a curve value of 1 gives a
    // distance of 0.8, and adding the rest back shows 1.
    for (const State::Track &track : _current->_tracks)
        if (track.channel == channel)
            sum += track.amount * (track.curve.Evaluate(_time) - _channels[channel].restNumber);
    return sum;
}
} // namespace gw
