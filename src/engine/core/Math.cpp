/*
 * Works out turns, headings and rotations in degrees, and steps values towards a target. Heading,
 * AngleDelta and EulerAngles reduce their angles through Wrapped. Directions go through
 * Normalized, whose zero result tells LookAlong that it has nothing to follow.
 */
#include "engine/core/Math.h"

#include <glm/gtc/quaternion.hpp>

namespace gw
{
namespace
{
float Wrapped(float angle)
{
    constexpr float noise = 1e-4f;
    // Rounding down keeps negative angles in range: -90 gives -90 + 360 = 270.
    const float wrapped = angle - 360 * std::floor(angle / 360);
    // A tiny negative angle would come out as almost 360 or 360 itself, so it reads as 0.
    return wrapped > 360 - noise ? 0 : wrapped;
}
} // namespace

float MoveTowards(float from, float to, float maxStep)
{
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep)
{
    // Zero is tested separately because a negative step would get past the first test and divide
    // by it.
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0 ? to : Lerp(from, to, maxStep / distance);
}

float AngleDelta(float from, float to)
{
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
    // -20.
    const float turn = Wrapped(to - from);
    return turn > 180 ? turn - 360 : turn;
}

Vec3 Normalized(Vec3 v)
{
    constexpr float shortest = 1e-5f;
    const float length = Length(v);
    return length > shortest ? v / length : Vec3(0);
}

float Heading(Vec3 direction)
{
    return Wrapped(Degrees(std::atan2(direction.x, direction.z)));
}

Vec3 FromHeading(float heading)
{
    return {std::sin(Radians(heading)), 0, std::cos(Radians(heading))};
}

Quat Euler(Vec3 angles)
{
    return glm::angleAxis(Radians(angles.y), axis::up) * glm::angleAxis(Radians(angles.x), axis::right) *
           glm::angleAxis(Radians(angles.z), axis::forward);
}

Vec3 EulerAngles(Quat rotation)
{
    constexpr float nearlyVertical = 0.99999f;
    const Vec3 right = rotation * axis::right;
    const Vec3 forward = rotation * axis::forward;
    // Looking straight down or up, yaw and roll are the same turn.
    if (std::abs(forward.y) > nearlyVertical)
        return {forward.y < 0 ? 90 : 270, Heading({-right.z, 0, right.x}), 0};
    const Vec3 up = rotation * axis::up;
    // Positive pitch tips forward down, hence the minus: a forward.y of -0.5 reads as 30 degrees.
    return {Wrapped(Degrees(std::asin(-forward.y))), Heading(forward),
            Wrapped(Degrees(std::atan2(right.y, up.y)))};
}

Quat LookAlong(Vec3 forward, Vec3 up)
{
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0))
        return noRotation;
    // Zero when `up` is parallel to `forward`; the fallback below then picks an up that cannot be
    // parallel to z.
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3(0))
        x = Normalized(glm::cross(std::abs(z.x) < 0.5f ? glm::cross(z, axis::right) : axis::up, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Inverse(Quat rotation)
{
    // The conjugate is the inverse only for a rotation of unit length.
    return glm::conjugate(rotation);
}

float AngleBetween(Quat a, Quat b)
{
    constexpr float agreeing = 0.999999f;
    // A quaternion and its negative are the same rotation, so the sign is dropped. The threshold
    // also keeps acos from an argument above 1.
    const float dot = std::abs(glm::dot(a, b));
    return dot > agreeing ? 0 : Degrees(2 * std::acos(dot));
}

Quat Slerp(Quat from, Quat to, float t)
{
    return glm::normalize(glm::slerp(from, to, t));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees)
{
    const float angle = AngleBetween(from, to);
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

void Bounds::Enclose(Vec3 point)
{
    min = glm::min(min, point);
    max = glm::max(max, point);
}
} // namespace gw
