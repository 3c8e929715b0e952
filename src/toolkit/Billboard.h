#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gw
{
// Lays its node flat, facing the camera overhead, and a little askew by chance.
class Billboard final : public Component
{
public:
    struct Plane
    {
        Vec3 normal{0};
        float distance = 0;
    };

    // Both as they were when the billboard started; unset without a camera.
    Ref<Node> MainCameraTransform() const { return _mainCameraTransform; }
    Plane CameraPlane() const { return _cameraPlane; }

private:
    void OnStart() override;

    Ref<Node> _mainCameraTransform;
    Plane _cameraPlane;
};
} // namespace gw
