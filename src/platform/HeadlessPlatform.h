#pragma once

#include "engine/Platform.h"
#include "platform/RecordingSpeaker.h"

namespace gw
{
class Node;

// Where a player would aim to hit this node: the middle of its interface rectangle, or else its position as
// the camera sees it.
Vec2 ScreenPointOf(const Node &node);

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
    // Pointer moves, in screen points. The engine takes one press or release a frame, so a tap lasts two.
    void Press(Vec2 point) { Send({PlatformEvent::Kind::PointerPress, point}); }
    void MovePointer(Vec2 point) { Send({PlatformEvent::Kind::PointerMove, point}); }
    void Release(Vec2 point) { Send({PlatformEvent::Kind::PointerRelease, point}); }
    void Tap(Vec2 point);
    // Moves the pointer to the point first.
    void TurnWheel(Vec2 point, float notches);
    // Presses and releases it.
    void TypeKey(char key);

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
