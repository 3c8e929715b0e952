/*
 * Maps world points to screen and viewport points for the straight-down view, and back. Enabled
 * cameras queue up in the renderer's list, appended on enabling and erased on disabling, so its
 * front is the main one.
 */
#include "engine/render/Camera.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace gw
{
Ref<Camera> Camera::Main()
{
    const std::vector<Ref<Camera>> &cameras = Renderer::Current()._cameras;
    return cameras.empty() ? nullptr : cameras.front();
}

Vec3 Camera::WorldToScreen(Vec3 world) const
{
    const Vec3 offset = world - GetNode().Position();
    return {screenSize / 2.0f + Vec2(offset.x, offset.z) * PointsPerUnit(), -offset.y};
}

Vec3 Camera::WorldToViewport(Vec3 world) const
{
    return WorldToScreen(world) / Vec3(screenSize, 1);
}

Vec3 Camera::ScreenToWorld(Vec2 point, float depth) const
{
    const Vec2 offset = (point - screenSize / 2.0f) / PointsPerUnit();
    return GetNode().Position() + Vec3(offset.x, -depth, offset.y);
}

bool Camera::Sees(const Bounds &bounds) const
{
    // Depth is left out of the test, so a box above the camera can count as seen too. Touching the
    // screen's edge is enough.
    const Vec3 low = WorldToViewport(bounds.min);
    const Vec3 high = WorldToViewport(bounds.max);
    return high.x >= 0 && high.y >= 0 && low.x <= 1 && low.y <= 1;
}

void Camera::OnEnable()
{
    Renderer::Current()._cameras.emplace_back(this);
}

void Camera::OnDisable()
{
    std::erase(Renderer::Current()._cameras, this);
}
} // namespace gw
