#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace gw
{
struct Sheet;

// In the scene this many art units make one world unit. In the interface an art unit is a screen point.
inline constexpr float artUnitsPerWorldUnit = 100;

// The rim of a nine-slice sprite, which does not stretch. In art units.
struct SpriteBorder
{
    float left = 0, top = 0, right = 0, bottom = 0;
};

// What the bake found out about one drawing.
struct SpriteRecord
{
    struct NamedPoint
    {
        std::string name;
        Vec2 offset{0};
    };

    std::string name;
    const Sheet *sheet = nullptr;
    // The texture coordinates of the bottom left (min) and top right (max) corners.
    Area uv;
    bool opaque = false;
    Vec2 size{0};
    Vec2 pivot{0};
    SpriteBorder border;
    std::vector<NamedPoint> points;
};

// A baked picture, named by its path under assets/art without the extension. A cheap handle that stays good
// for the life of the program and may be empty; an empty one has no size and no points.
class Sprite
{
public:
    Sprite() = default;
    // Logs an error and is empty when there is none of that name.
    static Sprite Get(std::string_view name);
    static bool Exists(std::string_view name);

    explicit operator bool() const { return _record != nullptr; }
    bool operator==(const Sprite &) const = default;

    const std::string &Name() const { return Record().name; }
    // In art units.
    Vec2 Size() const { return Record().size; }
    Vec2 WorldSize() const { return Size() / artUnitsPerWorldUnit; }
    // From (0, 0) at the bottom left to (1, 1) at the top right.
    Vec2 Pivot() const { return Record().pivot; }
    // What the picture covers around its pivot, in world units.
    Area WorldArea() const { return {-Pivot() * WorldSize(), (1.0f - Pivot()) * WorldSize()}; }
    SpriteBorder Border() const { return Record().border; }
    bool HasBorder() const;

    // The points of that name, in the drawing's order: local positions for children of the sprite's node, in
    // world units from the pivot, with y toward the top of the picture and z = 0.
    std::vector<Vec3> Points(std::string_view name) const;
    // The first of them. Logs an error and gives the pivot when there is none.
    Vec3 Point(std::string_view name) const;

    const SpriteRecord &Record() const { return _record ? *_record : nothing; }

private:
    static const SpriteRecord nothing;

    const SpriteRecord *_record = nullptr;
};
} // namespace gw
