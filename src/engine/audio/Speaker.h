#pragma once

#include <cstdint>

namespace gw
{
struct Waveform;

// A clip and how to play it. The engine keeps the clip for as long as it runs.
struct Sound
{
    const Waveform *clip = nullptr;
    float volume = 1;
    // Above 1 is higher and shorter.
    float pitch = 1;
    bool loop = false;
};

// The platform's sound output. It only obeys: the engine keeps time itself, so play is the same without a
// speaker.
class Speaker
{
public:
    // Any number that tells one voice from another. A voice plays one sound at a time.
    using Voice = std::uint64_t;

    virtual ~Speaker() = default;

    virtual void Play(Voice voice, const Sound &sound) = 0;
    virtual void Stop(Voice voice) = 0;
};
} // namespace gw
