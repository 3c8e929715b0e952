/*
 * Stores a material's numbers and colours in slots found by property name, and sums them up with
 * the keywords as the effects a painter applies. Writes go through Has, so a slot that is not
 * enabled keeps its default.
 */
#include "engine/render/Material.h"

namespace gw
{
namespace
{
constexpr PropertyId colorId = "_Color";
constexpr PropertyId mainColorId = "_MainColor";
constexpr PropertyId hitColorId = "_HitEffectColor";
constexpr PropertyId hitBlendId = "_HitEffectBlend";
constexpr PropertyId glowId = "_Glow";
constexpr PropertyId shineLocationId = "_ShineLocation";
constexpr std::string_view glowKeyword = "GLOW_ON";
constexpr std::string_view shineKeyword = "SHINE_ON";
} // namespace

Material::Material() : Material({colorId, mainColorId, hitColorId}) {}

Material::Material(std::initializer_list<PropertyId> colorProperties)
{
    for (const PropertyId property : {hitBlendId, glowId, shineLocationId})
        _has.set(property.Slot());
    for (const PropertyId property : colorProperties)
        _has.set(property.Slot());
    // Unknown names share the last slot. Clearing it after both loops keeps Has false for them,
    // even if one was listed among the colour properties.
    _has.reset(slots - 1);
}

void Material::SetNumber(PropertyId property, float value)
{
    if (Has(property))
        _numbers[property.Slot()] = value;
}

void Material::SetColor(PropertyId property, Color color)
{
    if (Has(property))
        _colors[property.Slot()] = color;
}

void Material::SetKeyword(std::string_view keyword, bool on)
{
    // Other keywords are ignored.
    if (keyword == glowKeyword)
        _glows = on;
    else if (keyword == shineKeyword)
        _shines = on;
}

Material::Effects Material::GetEffects() const
{
    // A colour property the material lacks stays white and leaves the product unchanged. The glow
    // number counts only while its keyword is on.
    return {.tint = GetColor(colorId) * GetColor(mainColorId),
            .flashColor = GetColor(hitColorId),
            .flash = Clamp01(Number(hitBlendId)),
            .glow = _glows ? Number(glowId) : 0,
            .shines = _shines,
            .shineLocation = Number(shineLocationId)};
}
} // namespace gw
