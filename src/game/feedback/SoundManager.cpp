/*
 * Turns a clip name into a playing source. Play goes through the single instance to PlayClip,
 * which checks the sound switch, finds the entry, picks a variant and asks FreeSource for a
 * player. The pool starts empty and grows only when all its sources are busy. A sound that can't
 * be played is dropped, never queued.
 */
#include "game/feedback/SoundManager.h"

#include "engine/audio/SoundPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "game/feedback/Settings.h"
#include "toolkit/ListExtensions.h"

#include <algorithm>

namespace gw
{
SoundManager::SoundManager(std::vector<SoundClip> soundClips, bool soundDebugEnabled)
    : _soundDebugEnabled(soundDebugEnabled), _soundClips(std::move(soundClips))
{}

Ref<SoundManager> SoundManager::Instance()
{
    if (!_instance)
    {
        Node &node = Templates::Get("SoundManager").Instantiate();
        // The instance is cached in a static, so its node has to outlive the scene in which the
        // first sound was played.
        node.KeepAcrossLoads();
        _instance = node.Get<SoundManager>();
    }
    return _instance;
}

void SoundManager::Play(std::string_view clipName, float volume, float pitchVariance, float delay)
{
    // PlayClip takes the delay before the pitch variance, the reverse of the order here. Both are
    // floats, so a swap would compile unnoticed.
    Instance()->PlayClip(clipName, volume, false, delay, pitchVariance);
}

Ref<SoundPlayer> SoundManager::PlayClip(std::string_view clipName, float volume, bool loop, float delay,
                                        float pitchVariance, bool /*isMusic*/)
{
    if (!Settings::SoundsEnabled())
        return nullptr;

    // Names must match exactly, and of two entries with the same name the first is used.
    const auto entry = std::ranges::find(_soundClips, clipName, &SoundClip::Name);
    if (entry == _soundClips.end())
    {
        Log::Warning("[SoundManager] Sound not found: {}", clipName);
        return nullptr;
    }

    const Waveform *clip = ListExtensions::GetRandom(entry->Clips);
    const Ref<SoundPlayer> source = FreeSource();
    if (!source)
        return nullptr;

    // A variance of 0.1 gives a pitch from 0.9 to 1.1, and the default of 0 leaves it at 1.
    const float pitch = 1 + Random::Between(-pitchVariance, pitchVariance);
    source->Play({.clip = clip, .volume = volume, .pitch = pitch, .loop = loop}, delay);

    if (_soundDebugEnabled)
        Log::Info("[SoundManager] Playing clip: {}", clipName);
    return source;
}

Ref<SoundPlayer> SoundManager::FreeSource()
{
    for (const Ref<SoundPlayer> &source : _audioSources)
        if (!source->IsPlaying())
            return source;
    // With ten sources playing, an eleventh sound is dropped and none of the ten is cut off.
    if (_audioSources.size() >= _audioSourceLimit)
        return nullptr;

    _audioSources.emplace_back(GetNode().Add<SoundPlayer>());
    if (_soundDebugEnabled)
        Log::Info("[SoundManager] Created audio source: {} ({})", GetNode().Name(), _audioSources.size());
    return _audioSources.back();
}
} // namespace gw
