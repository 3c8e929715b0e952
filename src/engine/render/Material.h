#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <array>
#include <bitset>
#include <string_view>

namespace gw
{
// A property of materials, looked up once from its name. No material has one of an unknown name.
class PropertyId
{
public:
    static constexpr std::array<std::string_view, 6> names = {
        "_Color", "_MainColor", "_HitEffectColor", "_HitEffectBlend", "_Glow", "_ShineLocation"};

    constexpr PropertyId(const char *name) : _slot(std::ranges::find(names, name) - names.begin()) {}

    constexpr std::size_t Slot() const { return _slot; }

private:
    std::size_t _slot;
};

// The effects on a picture:
//   "_Color" and "_MainColor" multiply it;
//   "_HitEffectBlend", 0..1, covers it with "_HitEffectColor";
//   "_Glow" lights it up while the keyword "GLOW_ON" is set;
//   "_ShineLocation", 0..1, sweeps a bright band across it while "SHINE_ON" is set.
class Material final : public Object
{
public:
    // With every property: colours white, numbers 0.
    Material();
    // With only these colour properties.
    explicit Material(std::initializer_list<PropertyId> colorProperties);

    bool Has(PropertyId property) const { return _has[property.Slot()]; }
    // A property that the material lacks reads as 0 or white, and ignores writes.
    float Number(PropertyId property) const { return _numbers[property.Slot()]; }
    void SetNumber(PropertyId property, float value);
    Color GetColor(PropertyId property = "_Color") const { return _colors[property.Slot()]; }
    void SetColor(PropertyId property, Color color);
    void SetColor(Color color) { SetColor("_Color", color); }

    void SetKeyword(std::string_view keyword, bool on);

    // What the properties and keywords come to, for the painter.
    struct Effects
    {
        Color tint;
        Color flashColor;
        float flash = 0;
        float glow = 0;
        bool shines = false;
        float shineLocation = 0;
    };
    Effects GetEffects() const;

private:
    // The last slot stands for every unknown name.
    static constexpr std::size_t slots = PropertyId::names.size() + 1;

    std::bitset<slots> _has;
    std::array<float, slots> _numbers{};
    std::array<Color, slots> _colors{};
    bool _glows = false;
    bool _shines = false;
};
} // namespace gw
