#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace gw
{
struct Waveform;
class SoundPlayer;

// Plays every sound of the game by name: a random variant, on a free source from a small pool. It is made
// from the template "SoundManager" on first use and stays until the game ends.
class SoundManager final : public Component
{
public:
    struct SoundClip
    {
        std::string Name;
        // The variants; at least one.
        std::vector<const Waveform *> Clips;
    };

    explicit SoundManager(std::vector<SoundClip> soundClips, bool soundDebugEnabled = false);

    static Ref<SoundManager> Instance();

    // The short way to play a clip once.
    static void Play(std::string_view clipName, float volume = 1, float pitchVariance = 0, float delay = 0);

    // Gives no source when sounds are off, the name is unknown or every source is busy. Music obeys the same
    // switch as every other sound.
    Ref<SoundPlayer> PlayClip(std::string_view clipName, float volume = 1, bool loop = false, float delay = 0,
                              float pitchVariance = 0, bool isMusic = false);

private:
    static constexpr std::size_t _audioSourceLimit = 10;
    static inline Ref<SoundManager> _instance;

    Ref<SoundPlayer> FreeSource();

    bool _soundDebugEnabled;
    std::vector<SoundClip> _soundClips;
    std::vector<Ref<SoundPlayer>> _audioSources;
};
} // namespace gw
