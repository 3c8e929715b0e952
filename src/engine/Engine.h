#pragma once

#include "engine/Platform.h"
#include "engine/core/System.h"

#include <memory>

namespace gw
{
// Owns the engine's systems and runs them, a frame at a time, on a platform. Make it, register the scenes and
// templates, then Start it. Destroying it without Quit stores nothing more, like a game that is killed.
class Engine : public System<Engine>
{
public:
    // How much is alive, for finding leaks.
    struct Census
    {
        int nodes, tweens, routines, subscriptions;

        bool operator==(const Census &) const = default;
    };

    explicit Engine(Platform &platform);
    ~Engine();

    static Platform &GetPlatform() { return Current()._platform; }

    // Opens the store and loads the first scene. This and a frame throw when an asset turns out to be broken.
    void Start();
    void RunFrame();
    // Lets everything save, takes the scene down and commits the store.
    void Quit();
    bool HasQuit() const { return _hasQuit; }

    Census TakeCensus() const;

private:
    struct Systems;

    void Handle(const PlatformEvent &event);
    void StepPhysics();

    Platform &_platform;
    std::unique_ptr<Systems> _systems;
    std::vector<PlatformEvent> _events;
    double _physicsTime = 0;
    bool _paused = false;
    bool _hasQuit = false;
};
} // namespace gw
