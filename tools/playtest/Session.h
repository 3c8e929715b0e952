#pragma once

#include "engine/Engine.h"
#include "platform/HeadlessPlatform.h"
#include "platform/TemporaryFolder.h"

#include <functional>
#include <optional>
#include <stdexcept>

namespace gw::playtest
{
// The player cannot go on.
class Stall : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The shipped game on a fresh install, running as fast as it can, and a hand to play it with.
class Session
{
public:
    // Given a save folder, it goes on from what is there.
    explicit Session(std::uint64_t seed, const std::string &saveFolder = {});
    ~Session();

    // Error lines of all sessions so far.
    static int Errors();

    // The game starts with the first frame, so it can be set up before.
    void Step(int frames = 1);
    void Wait(float realSeconds);
    // Throws a Stall when the condition does not come about in time.
    void WaitFor(const std::function<bool()> &condition, const std::string &what, float realSeconds = 30);

    void Tap(Vec2 point);
    // Leaves the pointer down at the end.
    void DragAndHold(Vec2 from, Vec2 to);
    void Drop();
    void Drag(Vec2 from, Vec2 to);

    Engine::Census TakeCensus() const { return _engine->TakeCensus(); }

    HeadlessPlatform platform;
    // Called after every frame.
    std::function<void()> afterFrame;

private:
    std::optional<TemporaryFolder> _saves;
    std::optional<Engine> _engine;
    bool _started = false;
};
} // namespace gw::playtest
