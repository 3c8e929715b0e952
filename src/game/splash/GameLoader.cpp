/*
 * Shows the splash while the main menu loads behind it, and lets the menu in once the remote
 * configuration is ready or time runs out. The event only sets a flag, which LoadTimeout reads
 * between frames, so an early answer does not cut the splash short.
 */
#include "game/splash/GameLoader.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/run/SceneNames.h"
#include "services/core/OstrelCore.h"

namespace gw
{
using Ostrel::OstrelCore;

void GameLoader::OnStart()
{
    constexpr float remoteTimeoutSeconds = 1;
    _remoteInitialized =
        OstrelCore::Instance()->IsModuleFinalized(Ostrel::OstrelModuleKey::RemoteConfigManager);
    // A module that is finished already needs no subscription.
    if (auto *remote = OstrelCore::RemoteConfigManager(); remote && !_remoteInitialized)
        remote->Initialized.Subscribe(*this, &GameLoader::OnModuleInitialized);
    // Loading starts now, but the scene is held until LoadScene activates it.
    _sceneLoadOp = Scenes::LoadHeld(mainMenuSceneIndex);
    Run(LoadTimeout(remoteTimeoutSeconds));
}

void GameLoader::OnModuleInitialized()
{
    StopListening();
    _remoteInitialized = true;
}

void GameLoader::StopListening()
{
    if (auto *remote = OstrelCore::RemoteConfigManager())
        remote->Initialized.Unsubscribe(*this);
}

Routine GameLoader::LoadTimeout(float duration)
{
    _logo->SetAlpha(0);
    Log::Info("[SPLASH] Starting splash animation.");
    float t = 0;
    for (; t < _splashDuration; t += Clock::FrameTime())
    {
        _logo->SetAlpha(_alphaCurve.Evaluate(t / _splashDuration));
        _logo->GetNode().SetLocalScale(1 + _scaleCurve.Evaluate(t / _splashDuration) * _scaleAmount);
        co_await NextFrame();
    }
    Log::Info("[SPLASH] Splash ended.");
    if (_remoteInitialized)
    {
        Log::Info("[SPLASH] Remote initialized while splash is running.");
        LoadScene();
        co_return;
    }

    Log::Info("[SPLASH] Waiting for {0} more seconds.", duration - t);
    // The count runs on from the splash, so the limit covers both: after a splash of 0.8 seconds,
    // 0.2 are left. A splash of a second or more leaves no further wait.
    for (; t < duration && !_remoteInitialized; t += Clock::FrameTime())
        co_await NextFrame();
    if (t < duration)
        Log::Info("[SPLASH] Remote conf initialized bypassing timeout.");
    else
    {
        Log::Info("[SPLASH] Remote config timeout. Scene loading");
        if (auto *analytics = OstrelCore::AnalyticsManager())
            analytics->LogEvent({"RemoteConfigTimedOut"});
    }
    LoadScene();
}

void GameLoader::LoadScene()
{
    // Unsubscribed before the menu takes over from the loader.
    StopListening();
    Log::Info("[SPLASH] Activating scene");
    _sceneLoadOp.Activate();
}
} // namespace gw
