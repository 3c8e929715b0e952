#pragma once

#include "engine/audio/Speaker.h"

#include <AL/alc.h>

#include <chrono>
#include <map>
#include <memory>
#include <vector>

namespace gw
{
// Plays sounds on the default device through OpenAL, behind a limiter that keeps a pile-up from clipping.
class OpenAlSpeaker : public Speaker
{
public:
    // Throws when there is no sound device.
    OpenAlSpeaker();
    ~OpenAlSpeaker() override;

    void Play(Voice voice, const Sound &sound) override;
    void Stop(Voice voice) override;

    // Holds every sound where it is, and lets the device rest.
    void SetPaused(bool paused);

private:
    struct Channel
    {
        Voice voice;
        unsigned source;
    };

    struct Start
    {
        const Waveform *clip;
        float pitch;
        std::chrono::steady_clock::time_point time;
    };

    bool DoublesAnother(const Sound &sound);
    unsigned SourceFor(Voice voice);
    unsigned BufferFor(const Waveform &clip);

    std::unique_ptr<ALCdevice, void (*)(ALCdevice *)> _device;
    std::unique_ptr<ALCcontext, void (*)(ALCcontext *)> _context;
    std::vector<Channel> _channels;
    std::vector<Start> _justStarted;
    std::map<const Waveform *, unsigned> _buffers;
};
} // namespace gw
