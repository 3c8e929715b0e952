#pragma once

#include "engine/audio/Speaker.h"
#include "engine/scene/Component.h"

namespace gw
{
// Plays one sound at a time, in real time, so that a frozen game can still click. Whether it is playing
// follows from the clock and the clip's length and never from the device. It falls silent when it is
// disabled.
class SoundPlayer final : public Component
{
public:
    // Replaces whatever it was playing.
    void Play(const Sound &sound, float delaySeconds = 0);
    void Stop();

    // Also true during the delay.
    bool IsPlaying() const;
    // The sound that it was last asked to play.
    const Sound &GetSound() const { return _sound; }

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    enum class State
    {
        Stopped,
        Waiting,
        Started
    };

    void StartIfDue();

    Sound _sound;
    State _state = State::Stopped;
    double _startTime = 0;
};
} // namespace gw
