/*
 * Turns each kind of shape into one form in the world: a core, which is a box, a line or a single
 * point, with a radius around it. Placed works the node's scale into the sizes, so the volume's
 * own methods need not know which kind it came from.
 */
#include "engine/physics/Shape.h"

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

namespace gw
{
bool Volume::Exists() const
{
    constexpr float smallest = 1e-5f;
    const float size = radius + halfCore.x + halfCore.y + halfCore.z;
    // An infinity or NaN in any of these numbers carries through the sum, so one test covers them.
    return size > smallest && std::isfinite(size + center.x + center.y + center.z + rotation.w);
}

Bounds Volume::GetBounds() const
{
    Vec3 reach(radius);
    if (!IsSphere())
    {
        const glm::mat3 axes = glm::mat3_cast(rotation);
        // Half a core of (2, 1, 1), turned 90 degrees about Y, reaches (1, 1, 2).
        for (int i = 0; i < 3; ++i)
            reach += glm::abs(axes[i]) * halfCore[i];
    }
    return {center - reach, center + reach};
}

Vec3 Volume::ClosestCorePoint(Vec3 point) const
{
    const Vec3 local = glm::conjugate(rotation) * (point - center);
    const Vec3 clamped = glm::clamp(local, -halfCore, halfCore);
    // A point inside comes back untouched by rounding, so ClosestPoint gets a distance of exactly
    // 0.
    return clamped == local ? point : center + rotation * clamped;
}

Vec3 Volume::ClosestPoint(Vec3 point) const
{
    const Vec3 core = ClosestCorePoint(point);
    const float distance = Distance(core, point);
    return distance <= radius ? point : Lerp(core, point, radius / distance);
}

Shape Shape::Box(Vec3 size, Vec3 center)
{
    return {Kind::Box, glm::abs(size) / 2.0f, center};
}

Shape Shape::Sphere(float radius, Vec3 center)
{
    return {Kind::Sphere, Vec3(radius), center};
}

Shape Shape::Capsule(float radius, float height, Along along, Vec3 center)
{
    return {Kind::Capsule, {radius, radius, height / 2}, center, along};
}

Volume Shape::Placed(const Frame &frame, Quat rotation) const
{
    const Vec3 center = frame.Point(_center);
    const Vec3 scale{Length(frame.x), Length(frame.y), Length(frame.z)};
    if (_kind == Kind::Box)
        return {center, rotation, _halfSize * scale, 0};
    // The largest scale counts, as a sphere has to stay round.
    if (_kind == Kind::Sphere)
        return {center, rotation, Vec3(0), _halfSize.x * std::max({scale.x, scale.y, scale.z})};

    // The core's line lies along z; these turns bring it onto x, y and z.
    static const Quat zOnto[] = {Euler(0, 90, 0), Euler(-90, 0, 0), noRotation};
    const int along = static_cast<int>(_along);
    const float radius = _halfSize.x * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    // The height includes the round ends: radius 0.5, height 2 and a scale of 3 along the line
    // give 1 * 3 - 0.5 = 2.5. A capsule too short for a line becomes a sphere.
    const float halfLine = std::max(_halfSize.z * scale[along] - radius, 0.0f);
    return {center, rotation * zOnto[along], {0, 0, halfLine}, radius};
}
} // namespace gw
