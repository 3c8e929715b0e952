#pragma once

#include "engine/Platform.h"
#include "platform/RecordingSpeaker.h"

namespace gw
{
// The platform of tests and tools: it feeds the engine scripted input and time, and records what comes back.
class HeadlessPlatform : public Platform
{
public:
    HeadlessPlatform();

    std::uint64_t seed = 1;
    float frameSeconds = 1.0f / 60;
    // The wall clock, which moves on with the frames. It starts at noon on 1 June 2026.
    std::int64_t unixMicroseconds = 1'780'315'200'000'000;
    int utcOffsetSeconds = 0;
    Reachability reachability = Reachability::LocalAreaNetwork;
    // Beside the running program.
    std::string assetFolder;
    std::string saveFolder;
    // Set this to have the frames drawn.
    Display *display = nullptr;
    RecordingSpeaker speaker;
    // Set this for a long run, or the record of sounds grows without end.
    bool silent = false;
    int rumbles = 0;

    // The engine gets it with the next frame.
    void Send(const PlatformEvent &event) { _pending.push_back(event); }

    float BeginFrame(std::vector<PlatformEvent> &events) override;
    Display *GetDisplay() override { return display; }
    Speaker *GetSpeaker() override { return silent ? nullptr : &speaker; }
    void Rumble(float, float) override { ++rumbles; }
    std::uint64_t Seed() override { return seed; }
    std::int64_t UnixMicroseconds() override { return unixMicroseconds; }
    int UtcOffsetSeconds() override { return utcOffsetSeconds; }
    Reachability GetReachability() override { return reachability; }
    std::string AssetFolder() override { return assetFolder; }
    std::string SaveFolder() override { return saveFolder; }

private:
    std::vector<PlatformEvent> _pending;
};
} // namespace gw
