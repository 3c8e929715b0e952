#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gw
{
class Display;
class Speaker;

// Something that the player or the system did.
struct PlatformEvent
{
    enum class Kind
    {
        PointerMove,
        PointerPress,
        PointerRelease,
        Wheel,
        KeyPress,
        KeyRelease,
        FocusGained,
        FocusLost,
        Paused,
        Resumed,
        Quit
    };

    Kind kind;
    // On the logical screen.
    Vec2 point{0};
    // Notches; positive is away from the player.
    float wheel = 0;
    // The character on the key.
    char key = 0;
};

enum class Reachability
{
    NotReachable,
    CarrierDataNetwork,
    LocalAreaNetwork
};

// Everything that the engine needs from the machine: a window on a desktop, or a script in tests and tools.
class Platform
{
public:
    virtual ~Platform() = default;

    // Waits until the next frame is due, appends what happened since the last, and returns the real seconds
    // between.
    virtual float BeginFrame(std::vector<PlatformEvent> &events) = 0;

    // Null while nothing is to be drawn.
    virtual Display *GetDisplay() = 0;
    // Null when the game runs silent.
    virtual Speaker *GetSpeaker() = 0;
    // Strength is 0..1.
    virtual void Rumble(float strength, float seconds) = 0;

    virtual std::uint64_t Seed() = 0;
    // The wall clock: microseconds since 1970 in UTC, and how far local time is ahead of it.
    virtual std::int64_t UnixMicroseconds() = 0;
    virtual int UtcOffsetSeconds() = 0;
    virtual Reachability GetReachability() = 0;

    virtual std::string AssetFolder() = 0;
    // Empty keeps the preferences in memory only.
    virtual std::string SaveFolder() = 0;
};
} // namespace gw
