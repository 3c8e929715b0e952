#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_int2.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

// Y is up, the sea is the X-Z plane, and forward is local +Z. Angles are in degrees unless a name says
// otherwise.
namespace gw
{
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Int2 = glm::ivec2;
using Quat = glm::quat;

inline constexpr float pi = std::numbers::pi_v<float>;
inline const Quat noRotation{1, 0, 0, 0};

namespace axis
{
inline const Vec3 right{1, 0, 0};
inline const Vec3 up{0, 1, 0};
inline const Vec3 forward{0, 0, 1};
} // namespace axis

// The logical screen, whatever the window's shape. Its origin is the bottom left corner.
inline const Vec2 screenSize{1080, 1920};

constexpr float Radians(float degrees)
{
    return degrees * (pi / 180);
}
constexpr float Degrees(float radians)
{
    return radians * (180 / pi);
}
constexpr float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

// Not clamped: `t` beyond 0..1 overshoots.
template <class T>
T Lerp(const T &from, const T &to, float t)
{
    return from + (to - from) * t;
}

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
// The shortest turn between two angles, in -180..180.
float AngleDelta(float from, float to);

inline float SqrLength(Vec2 v)
{
    return glm::dot(v, v);
}
inline float SqrLength(Vec3 v)
{
    return glm::dot(v, v);
}
// A squared length below this has no direction to speak of.
inline constexpr float negligibleSqrLength = 1e-6f;
inline float Length(Vec3 v)
{
    return std::sqrt(SqrLength(v));
}
inline float Distance(Vec3 a, Vec3 b)
{
    return Length(a - b);
}
// The part of a vector that lies in the sea's plane.
inline Vec3 Flat(Vec3 v)
{
    return {v.x, 0, v.z};
}
// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 v);
inline Vec2 DirectionOf(Vec2 v)
{
    return Vec2(Normalized(Vec3(v, 0)));
}
// The compass heading of a direction in 0..360: 0 along +Z, 90 along +X.
float Heading(Vec3 direction);
Vec3 FromHeading(float heading);

// qY * qX * qZ. (90, yaw, 0) lays a sprite flat with its top along the heading `yaw`.
Quat Euler(Vec3 angles);
inline Quat Euler(float x, float y, float z)
{
    return Euler(Vec3(x, y, z));
}
// Each angle in 0..360. A flat rotation reads as (90, yaw, 0).
Vec3 EulerAngles(Quat rotation);
// Turns +Z onto `forward`; no rotation for a zero vector.
Quat LookAlong(Vec3 forward, Vec3 up = axis::up);
Quat Inverse(Quat rotation);
// 0 when the two agree to within float noise.
float AngleBetween(Quat a, Quat b);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

// Straight (not premultiplied) red, green, blue and alpha in 0..1.
struct Color
{
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(unsigned rgb, float alpha = 1)
    {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color &) const = default;
};

namespace colors
{
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color red{1, 0, 0, 1};
inline constexpr Color green{0, 1, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
} // namespace colors

// An upright rectangle. It contains its lower edges and not its upper ones.
struct Area
{
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
};

// A box along the axes.
struct Bounds
{
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Extents() const { return (max - min) * 0.5f; }
    // Corners 0 to 7; z changes fastest, then y, then x.
    Vec3 Corner(int i) const { return {i & 4 ? max.x : min.x, i & 2 ? max.y : min.y, i & 1 ? max.z : min.z}; }
    void Enclose(Vec3 point);
};

struct Ray
{
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

// Where a node stands: three axes (which carry its scale) and an origin.
struct Frame
{
    Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, origin{0};

    Vec3 Vector(Vec3 local) const { return x * local.x + y * local.y + z * local.z; }
    Vec3 Point(Vec3 local) const { return origin + Vector(local); }
};
} // namespace gw
