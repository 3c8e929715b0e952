#pragma once

#include "engine/audio/Speaker.h"
#include "engine/audio/Waveform.h"

#include <algorithm>
#include <string_view>

namespace gw
{
// The headless platform's speaker: it makes no sound, and notes down what it was asked to play.
class RecordingSpeaker : public Speaker
{
public:
    struct Played
    {
        // The recipe's name, whichever variant it was.
        std::string name;
        float volume;
        float pitch;
    };

    std::vector<Played> played;
    // How many sounds were cut short.
    int stops = 0;

    int TimesPlayed(std::string_view name) const
    {
        return static_cast<int>(std::ranges::count(played, name, &Played::name));
    }

    void Play(Voice, const Sound &sound) override
    {
        const std::string &clip = sound.clip->name;
        played.push_back({clip.substr(0, clip.rfind('-')), sound.volume, sound.pitch});
    }
    void Stop(Voice) override { ++stops; }
};
} // namespace gw
