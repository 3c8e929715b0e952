/*
 * Plays the game headless, turning waits, taps and drags into frames. Whatever takes game time
 * goes through Step, which starts the engine on its first call and calls afterFrame after each
 * frame. The pointer calls change the platform first and then step, so the game runs with the
 * change in place.
 */
#include "playtest/Session.h"

#include "content/Content.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

#include <utility>

namespace gw::playtest
{
namespace
{
int errorLines = 0;

// Errors past the limit still count: the 21st raises errorLines to 21 but is not printed.
void KeepTrouble(Severity severity, std::string_view line)
{
    // One fault tends to repeat in every frame.
    constexpr int mostErrorsShown = 20;
    // The analytics events are warnings too, but no trouble.
    if ((severity == Severity::Warning && !line.starts_with("[Analytics Event]")) ||
        (severity == Severity::Error && ++errorLines <= mostErrorsShown))
        Log::Print(severity, line);
}
} // namespace

Session::Session(std::uint64_t seed, const std::string &saveFolder)
{
    Log::SetSink(KeepTrouble);
    platform.seed = seed;
    platform.silent = true;
    platform.saveFolder = saveFolder.empty() ? _saves.emplace().Path().string() : saveFolder;
    // The engine is built on the platform, so the seed and folder are set by now. _saves is
    // declared before _engine, so a temporary folder outlives it.
    _engine.emplace(platform);
    AddContent();
}

Session::~Session()
{
    _engine->Quit();
}

int Session::Errors()
{
    return errorLines;
}

void Session::Step(int frames)
{
    if (!std::exchange(_started, true))
        _engine->Start();
    for (int i = 0; i < frames; ++i)
    {
        _engine->RunFrame();
        if (afterFrame)
            afterFrame();
    }
}

void Session::Wait(float realSeconds)
{
    // Rounds up to whole frames: with 0.25 to wait and frames of 0.1, three run.
    for (; realSeconds > 0; realSeconds -= std::min(platform.frameSeconds, Clock::longestFrame))
        Step();
}

void Session::WaitFor(const std::function<bool()> &condition, const std::string &what, float realSeconds)
{
    for (const double deadline = Clock::RealNow() + realSeconds; !condition(); Step())
        if (Clock::RealNow() > deadline)
            throw Stall("waited in vain for " + what);
}

void Session::Tap(Vec2 point)
{
    platform.Tap(point);
    Step(2);
}

void Session::DragAndHold(Vec2 from, Vec2 to)
{
    constexpr int moves = 6;
    platform.Press(from);
    Step();
    for (int i = 1; i <= moves; ++i)
    {
        // Without the cast, i / moves would be 0 for every move but the last.
        platform.MovePointer(Lerp(from, to, static_cast<float>(i) / moves));
        Step();
    }
}

void Session::Drop()
{
    platform.Release(Input::PointerPosition());
    Step();
}

void Session::Drag(Vec2 from, Vec2 to)
{
    DragAndHold(from, to);
    Drop();
}
} // namespace gw::playtest
