/*
 * Takes one sound through waiting, started and stopped by the real clock. Play sets the start
 * time, and StartIfDue, called at once and then from OnUpdate, hands the sound to the speaker if
 * there is one.
 */
#include "engine/audio/SoundPlayer.h"

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"

#include <algorithm>

namespace gw
{
namespace
{
// At a pitch of zero or less a clip would never end.
constexpr float lowestPitch = 0.01f;
} // namespace

void SoundPlayer::Play(const Sound &sound, float delaySeconds)
{
    // Must come before _sound is replaced, since IsPlaying judges the old sound by its own clip,
    // loop and pitch.
    Stop();
    _sound = sound;
    _sound.volume = std::clamp(sound.volume, 0.0f, 1.0f);
    _sound.pitch = std::max(sound.pitch, lowestPitch);
    if (!sound.clip)
        return;

    _state = State::Waiting;
    _startTime = Clock::RealNow() + delaySeconds;
    StartIfDue();
}

void SoundPlayer::Stop()
{
    if (_state == State::Started && IsPlaying())
        if (Speaker *speaker = Audio::GetSpeaker())
            speaker->Stop(Serial());
    _state = State::Stopped;
}

bool SoundPlayer::IsPlaying() const
{
    if (_state != State::Started)
        return _state == State::Waiting;
    // A 2-second clip at pitch 2 ends 1 second after its start.
    return _sound.loop || Clock::RealNow() < _startTime + _sound.clip->Seconds() / _sound.pitch;
}

void SoundPlayer::OnUpdate()
{
    StartIfDue();
}

void SoundPlayer::OnDisable()
{
    Stop();
}

void SoundPlayer::StartIfDue()
{
    if (_state != State::Waiting || Clock::RealNow() + Clock::tolerance < _startTime)
        return;
    _state = State::Started;
    _startTime = Clock::RealNow();
    if (Speaker *speaker = Audio::GetSpeaker())
        speaker->Play(Serial(), _sound);
}
} // namespace gw
