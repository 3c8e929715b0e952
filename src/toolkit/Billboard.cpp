/*
 * Records the main camera's node and view plane once, at the start, then turns the node flat with
 * a random yaw of up to 30 degrees either way.
 */
#include "toolkit/Billboard.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace gw
{
void Billboard::OnStart()
{
    constexpr float planeDistance = 100'000;
    constexpr float mostAskew = 30;
    if (const Ref<Camera> camera = Camera::Main())
    {
        _mainCameraTransform = camera->GetNode();
        const Vec3 viewDirection = camera->RayThrough(screenSize / 2.0f).direction;
        _cameraPlane = {Normalized(-viewDirection), planeDistance};
    }
    // Runs without a camera as well.
    GetNode().SetRotation(Euler(90, Random::Between(-mostAskew, mostAskew), 0));
}
} // namespace gw
