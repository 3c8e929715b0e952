#pragma once

#include "engine/motion/Curve.h"
#include "engine/scene/Scenes.h"

namespace gw
{
class Image;

// Plays the logo and then goes on to the main menu, after waiting a moment for the remote configuration if
// that is not there yet.
class GameLoader final : public Component
{
public:
    Ref<Image> _logo;
    // Both over the animation's time, 0..1. The logo grows by `_scaleAmount` times the second.
    Curve _alphaCurve, _scaleCurve;
    float _scaleAmount = 0.2f;
    float _splashDuration = 2;

private:
    void OnStart() override;
    void OnModuleInitialized();
    void StopListening();
    // The timeout counts from the start of the animation.
    Routine LoadTimeout(float duration);
    void LoadScene();

    bool _remoteInitialized = false;
    HeldLoad _sceneLoadOp;
};
} // namespace gw
