#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gw
{
// An orthographic camera that looks straight down from its node's position: +X is right and +Z is up. In a
// viewport point x and y run from 0 to 1 across the screen; in a viewport or screen point z is the depth
// below the camera.
class Camera final : public Component
{
public:
    // The one that has been running longest. Without one, only screen canvases are drawn.
    static Ref<Camera> Main();

    // Half the visible height, in world units.
    float Size() const { return _size; }
    void SetSize(float size) { _size = size; }
    float PointsPerUnit() const { return screenSize.y / (2 * _size); }

    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 ScreenToWorld(Vec2 point, float depth) const;
    Vec3 ViewportToWorld(Vec2 point, float depth) const { return ScreenToWorld(point * screenSize, depth); }
    // Straight down from the camera's height.
    Ray RayThrough(Vec2 screenPoint) const { return {ScreenToWorld(screenPoint, 0), -axis::up}; }
    bool Sees(const Bounds &bounds) const;

    Color background = colors::black;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _size = 5;
};
} // namespace gw
