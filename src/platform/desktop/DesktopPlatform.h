#pragma once

#include "engine/Platform.h"
#include "platform/desktop/FramePacer.h"
#include "platform/desktop/OpenAlSpeaker.h"
#include "platform/desktop/RumbleMotor.h"
#include "platform/desktop/Window.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace gw
{
// The player's machine: a window with mouse, touch and keys, a speaker, and the real clocks and folders.
// Minimising the window pauses the game; closing it, SIGTERM and SIGINT ask it to quit.
class DesktopPlatform : public Platform
{
public:
    // Throws when no window can be opened. Without a sound device it warns and runs silent.
    DesktopPlatform();

    float BeginFrame(std::vector<PlatformEvent> &events) override;

    Display *GetDisplay() override { return _minimised ? nullptr : &_window; }
    Speaker *GetSpeaker() override { return _speaker ? &*_speaker : nullptr; }
    void Rumble(float strength, float seconds) override { _motor.Rumble(strength, seconds); }

    std::uint64_t Seed() override;
    std::int64_t UnixMicroseconds() override;
    int UtcOffsetSeconds() override;
    Reachability GetReachability() override;

    std::string AssetFolder() override { return _assetFolder; }
    std::string SaveFolder() override;

private:
    void SleepWhileMinimised(std::vector<PlatformEvent> &events);
    void Poll(std::vector<PlatformEvent> &events);
    std::optional<PlatformEvent> Translate(const SDL_Event &event);
    std::optional<PlatformEvent> Translate(const SDL_WindowEvent &event);
    std::optional<PlatformEvent> SetMinimised(bool minimised);

    std::string _assetFolder;
    Window _window;
    RumbleMotor _motor;
    std::optional<OpenAlSpeaker> _speaker;
    FramePacer _pacer;
    bool _minimised = false;
};
} // namespace gw
