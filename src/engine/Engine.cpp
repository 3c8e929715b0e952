/*
 * Runs the engine's systems through a fixed sequence each frame: events and input, physics,
 * updates, routines and tweens, late updates, layout and drawing, then removals, scene changes and
 * the store. Start has to come before the first frame, because it opens the store that a running
 * frame ends with. Quit clears the stage and sets a flag that makes later frames return early.
 */
#include "engine/Engine.h"

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Guarded.h"
#include "engine/core/Machine.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/motion/Animated.h"
#include "engine/motion/RoutineRunner.h"
#include "engine/motion/TweenRunner.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Layout.h"

#include <optional>

namespace gw
{
// The stage comes last, so that its components go first, while every system that they use is still there.
struct Engine::Systems
{
    explicit Systems(Platform &platform)
        : random(platform.Seed()), machine(platform), audio(platform), renderer(platform)
    {}

    Clock clock;
    Random random;
    Machine machine;
    Input input;
    Audio audio;
    Renderer renderer;
    // Empty until Start, which is why Quit checks it before committing.
    std::optional<PreferenceStore> store;

    TweenRunner tweens;
    RoutineRunner routines;
    Animations animations;
    Physics physics;

    Stage stage;
};

Engine::Engine(Platform &platform) : _platform(platform), _systems(std::make_unique<Systems>(platform)) {}

Engine::~Engine()
{
    // Cleared by hand while `_systems` is still whole, so that components can reach the other
    // systems as they go.
    _systems->stage.Clear();
}

void Engine::Start()
{
    _systems->store.emplace(_platform.SaveFolder());
    _systems->stage.LoadFirstScene();
    RethrowAssetError();
}

void Engine::RunFrame()
{
    Systems &systems = *_systems;

    _events.clear();
    const float realSeconds = _platform.BeginFrame(_events);
    // Events behind a Quit in the same batch are dropped, since the stage has been cleared by
    // then.
    for (const PlatformEvent &event : _events)
        if (!_hasQuit)
            Handle(event);
    // Events are handled before this check, so that Resumed can end a pause. The clock does not
    // begin a frame while paused.
    if (_paused || _hasQuit)
        return;
    systems.clock.BeginFrame(realSeconds);
    systems.input.Sample();

    systems.stage.StartComponents();
    StepPhysics();
    systems.stage.Update();
    systems.input.CallHandlers();

    systems.routines.Resume(Wait::Moment::AfterUpdates);
    systems.tweens.Step();
    systems.animations.Advance();

    systems.stage.LateUpdate();
    Layout::ArrangeAll();
    systems.renderer.Draw();

    systems.routines.Resume(Wait::Moment::EndOfFrame);
    systems.stage.DestroyDoomed();
    systems.stage.ChangeSceneIfAsked();
    systems.store->EndFrame();
    RethrowAssetError();
}

void Engine::StepPhysics()
{
    // Physics advances in fixed steps until it has caught up with the clock, which may take none
    // or several in a frame. If it is two and a half steps behind, two are run and Interpolate
    // gets 0.5. The tolerance keeps a rounding error from putting off a step that is just due.
    while (_physicsTime + Clock::physicsStep <= Clock::Now() + Clock::tolerance)
    {
        _physicsTime += Clock::physicsStep;
        _systems->stage.RunPhysicsStepCallbacks();
        _systems->physics.Step();
    }
    _systems->physics.Interpolate(static_cast<float>((Clock::Now() - _physicsTime) / Clock::physicsStep));
}

void Engine::Handle(const PlatformEvent &event)
{
    using Kind = PlatformEvent::Kind;
    _systems->input.Receive(event);
    switch (event.kind)
    {
    case Kind::FocusGained:
    case Kind::FocusLost:
        _systems->stage.SendFocus(event.kind == Kind::FocusGained);
        break;
    case Kind::Paused:
    case Kind::Resumed:
        // A repeated Paused or Resumed changes nothing and is ignored. The store is committed on a
        // real change, after the components have had their chance to save.
        if (const bool paused = event.kind == Kind::Paused; std::exchange(_paused, paused) != paused)
        {
            _systems->stage.SendPause(paused);
            _systems->store->Commit();
        }
        break;
    case Kind::Quit:
        Quit();
        break;
    default:
        break;
    }
}

void Engine::Quit()
{
    if (std::exchange(_hasQuit, true))
        return;
    // The order matters: components hear of the quit while they are still alive, and what they
    // store then, or while being cleared, is included in the commit.
    _systems->stage.SendQuit();
    _systems->stage.Clear();
    if (_systems->store)
        _systems->store->Commit();
}

Engine::Census Engine::TakeCensus() const
{
    return {_systems->stage.NodeCount(), _systems->tweens.Count(), _systems->routines.Count(),
            subscriptionCount};
}
} // namespace gw
