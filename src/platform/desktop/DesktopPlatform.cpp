/*
 * Joins SDL's window, input and controllers to the engine's platform interface. BeginFrame waits
 * until the frame is due and then drains SDL's queue, where Translate turns the events that matter
 * into the engine's own and drops the others. Window events also set the minimised state, which
 * pauses the speaker, withholds the display and makes the next BeginFrame nap until there is
 * something to report.
 */
#include "platform/desktop/DesktopPlatform.h"

#include "engine/core/Log.h"
#include "platform/Folders.h"
#include "platform/desktop/Network.h"

#include <SDL2/SDL.h>

#include <ctime>
#include <random>
#include <thread>

namespace gw
{
namespace
{
using Kind = PlatformEvent::Kind;

// Ten polls a second cost little, and a restored window still answers within about a tenth of a
// second.
constexpr std::chrono::milliseconds minimisedNap{100};

// Digits go by their place on the keyboard, since some layouts need Shift to type them.
std::optional<char> CharacterOn(const SDL_Keysym &key)
{
    // The scancodes of 1 to 9 follow each other, so the third key gives '1' + 2 = '3'. SDL places
    // 0 after 9, so that key goes by its symbol below.
    if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_9)
        return static_cast<char>('1' + key.scancode - SDL_SCANCODE_1);
    // Symbols up to SDLK_DELETE, 127, are ASCII; those of arrows and function keys are far larger
    // and would not fit a char.
    if (key.sym > 0 && key.sym <= SDLK_DELETE)
        return static_cast<char>(key.sym);
    return std::nullopt;
}

std::optional<PlatformEvent> TranslateKey(const SDL_KeyboardEvent &event)
{
    const std::optional<char> key = CharacterOn(event.keysym);
    // A held key repeats its press event, and only the first is passed on.
    if (!key || event.repeat)
        return std::nullopt;
    return PlatformEvent{.kind = event.state == SDL_PRESSED ? Kind::KeyPress : Kind::KeyRelease, .key = *key};
}
} // namespace

DesktopPlatform::DesktopPlatform()
    : _assetFolder(FindAssetFolder()), _window("Gunwale", _assetFolder + "/icon.png")
{
    try
    {
        // When this throws, _speaker stays empty and GetSpeaker returns null.
        _speaker.emplace();
    }
    catch (const std::runtime_error &error)
    {
        Log::Warning("{}; the game runs silent", error.what());
    }
}

float DesktopPlatform::BeginFrame(std::vector<PlatformEvent> &events)
{
    if (_minimised)
        SleepWhileMinimised(events);
    // The wait comes before the poll, so that the frame acts on the newest input.
    const float seconds = _pacer.WaitForFrame(_window.RefreshRate());
    Poll(events);
    return seconds;
}

void DesktopPlatform::SleepWhileMinimised(std::vector<PlatformEvent> &events)
{
    // The caller's list may already hold events, so growth ends the nap, not a list that is merely
    // filled. Any translated event will do: Quit gets through without the window being restored.
    const std::size_t known = events.size();
    while (events.size() == known)
    {
        std::this_thread::sleep_for(minimisedNap);
        Poll(events);
    }
    // Otherwise a minute spent minimised would reach the game as one frame of 60 seconds.
    _pacer.Restart();
}

void DesktopPlatform::Poll(std::vector<PlatformEvent> &events)
{
    SDL_Event event;
    while (SDL_PollEvent(&event))
        if (const std::optional<PlatformEvent> translated = Translate(event))
            events.push_back(*translated);
}

std::optional<PlatformEvent> DesktopPlatform::Translate(const SDL_Event &event)
{
    switch (event.type)
    {
    case SDL_MOUSEMOTION:
        return PlatformEvent{Kind::PointerMove, _window.ToScreen(event.motion.x, event.motion.y)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            return std::nullopt;
        return PlatformEvent{event.button.state == SDL_PRESSED ? Kind::PointerPress : Kind::PointerRelease,
                             _window.ToScreen(event.button.x, event.button.y)};
    case SDL_MOUSEWHEEL:
        return PlatformEvent{Kind::Wheel, _window.ToScreen(event.wheel.mouseX, event.wheel.mouseY),
                             event.wheel.preciseY};
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return TranslateKey(event.key);
    case SDL_WINDOWEVENT:
        return Translate(event.window);
    case SDL_JOYDEVICEADDED:
    case SDL_JOYDEVICEREMOVED:
        // The controller that went may be the one in use, so a removal needs a new search as much
        // as an arrival does.
        _motor.FindDevice();
        return std::nullopt;
    case SDL_QUIT: // SDL turns SIGTERM and SIGINT into this too.
        return PlatformEvent{Kind::Quit};
    default:
        return std::nullopt;
    }
}

std::optional<PlatformEvent> DesktopPlatform::Translate(const SDL_WindowEvent &event)
{
    switch (event.event)
    {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return PlatformEvent{Kind::FocusGained};
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return PlatformEvent{Kind::FocusLost};
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        return SetMinimised(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        return SetMinimised(false);
    default:
        return std::nullopt;
    }
}

std::optional<PlatformEvent> DesktopPlatform::SetMinimised(bool minimised)
{
    // SDL can tell one change through several events, such as minimised and hidden; only the first
    // yields a Paused or Resumed.
    if (minimised == _minimised)
        return std::nullopt;
    _minimised = minimised;
    if (_speaker)
        _speaker->SetPaused(minimised);
    return PlatformEvent{minimised ? Kind::Paused : Kind::Resumed};
}

std::uint64_t DesktopPlatform::Seed()
{
    std::random_device entropy;
    return std::uniform_int_distribution<std::uint64_t>()(entropy);
}

std::int64_t DesktopPlatform::UnixMicroseconds()
{
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
}

int DesktopPlatform::UtcOffsetSeconds()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC with daylight saving included: 7200 for a clock two hours ahead.
    return static_cast<int>(local.tm_gmtoff);
}

Reachability DesktopPlatform::GetReachability()
{
    return ReachabilityOfInterfaces();
}

std::string DesktopPlatform::SaveFolder()
{
    return FindSaveFolder();
}
} // namespace gw
