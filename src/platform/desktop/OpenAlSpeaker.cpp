/*
 * Plays clips through OpenAL, with a source for each voice and a buffer for each clip. Play takes
 * the voice's source, silences it, leaves out a sound that doubles another, and otherwise attaches
 * the clip's buffer and starts it. Idle sources pass to other voices, while buffers stay until the
 * destructor. They are found by the clip's address, so a clip must keep its place and content
 * while the speaker lives.
 */
#include "platform/desktop/OpenAlSpeaker.h"

#include "engine/audio/Waveform.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <span>
#include <stdexcept>

namespace gw
{
namespace
{
bool IsIdle(ALuint source)
{
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // A source that has never played, or is paused, counts as idle too.
    return state != AL_PLAYING;
}
} // namespace

OpenAlSpeaker::OpenAlSpeaker()
    : _device(alcOpenDevice(nullptr), [](ALCdevice *device) { alcCloseDevice(device); }),
      _context(nullptr, alcDestroyContext)
{
    // The clips are flat, so the headphone filter for sounds in space would only dull them.
    constexpr ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
    if (_device)
        _context.reset(alcCreateContext(_device.get(), attributes));
    if (!_context || !alcMakeContextCurrent(_context.get()))
        throw std::runtime_error("there is no sound device");
}

OpenAlSpeaker::~OpenAlSpeaker()
{
    // Sources go first, since OpenAL refuses to delete a buffer that a source still holds. Both
    // need the context, which is released last, before the members destroy it and then close the
    // device.
    for (const Channel &channel : _channels)
        alDeleteSources(1, &channel.source);
    for (const auto &[clip, buffer] : _buffers)
        alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
}

// Exact copies that start together add up to a crack, as when the menu shows ten bought skills at once. One
// of them is all that the ear needs.
bool OpenAlSpeaker::DoublesAnother(const Sound &sound)
{
    constexpr std::chrono::milliseconds together{10};
    const auto now = std::chrono::steady_clock::now();
    std::erase_if(_justStarted, [&](const Start &start) { return now - start.time > together; });
    const auto isSame = [&sound](const Start &start) {
        return start.clip == sound.clip && start.pitch == sound.pitch;
    };
    // A loop is let through even as a double, for it must go on sounding after the other copy
    // ends. It is still noted below, so a single sound can count as its double.
    if (!sound.loop && std::ranges::any_of(_justStarted, isSame))
        return true;
    _justStarted.push_back({sound.clip, sound.pitch, now});
    return false;
}

void OpenAlSpeaker::Play(Voice voice, const Sound &sound)
{
    const ALuint source = SourceFor(voice);
    // OpenAL does not let a playing source change its buffer. Stopping ahead of the check for
    // doubles also ends the voice's previous sound when the new one is left out.
    alSourceStop(source);
    if (DoublesAnother(sound))
        return;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferFor(*sound.clip)));
    alSourcef(source, AL_GAIN, sound.volume);
    alSourcef(source, AL_PITCH, sound.pitch);
    alSourcei(source, AL_LOOPING, sound.loop);
    alSourcePlay(source);
}

void OpenAlSpeaker::Stop(Voice voice)
{
    // A voice whose source has passed to another is not found, so a late Stop cannot cut off the
    // new owner.
    if (const auto channel = std::ranges::find(_channels, voice, &Channel::voice); channel != _channels.end())
        alSourceStop(channel->source);
}

void OpenAlSpeaker::SetPaused(bool paused)
{
    if (paused)
        alcDevicePauseSOFT(_device.get());
    else
        alcDeviceResumeSOFT(_device.get());
}

unsigned OpenAlSpeaker::SourceFor(Voice voice)
{
    auto channel = std::ranges::find(_channels, voice, &Channel::voice);
    // The voice's own source comes first even while it plays, so a voice has one sound at a time.
    // A new source is made only when all are busy.
    if (channel == _channels.end())
        channel = std::ranges::find_if(_channels, IsIdle, &Channel::source);
    if (channel == _channels.end())
    {
        channel = _channels.emplace(_channels.end());
        alGenSources(1, &channel->source);
    }
    channel->voice = voice;
    return channel->source;
}

unsigned OpenAlSpeaker::BufferFor(const Waveform &clip)
{
    const auto [entry, isNew] = _buffers.try_emplace(&clip);
    if (isNew)
    {
        // OpenAL wants the size in bytes: 1000 samples of 16 bits make 2000.
        const auto bytes = std::as_bytes(std::span(clip.samples));
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, AL_FORMAT_MONO16, bytes.data(), static_cast<ALsizei>(bytes.size()),
                     clip.sampleRate);
    }
    return entry->second;
}
} // namespace gw
