#pragma once

#include <cstdint>
#include <cstring>

// What the art bake and the game agree on. A sheet's file holds its mipmaps one after another, largest
// first, as premultiplied RGBA bytes with the top row first; the manifest says what lies where.
namespace gw::sheet_format
{

constexpr const char *manifest = "sheets.json";
constexpr const char *extension = ".sheet";
constexpr const char *mainSheet = "main";
constexpr const char *blankSprite = "blank";
constexpr int levels = 4;

// The manifest holds the sum of all of a file's texels, by which a damaged one is told.
inline std::uint32_t Checksum(const void *texels, std::size_t count)
{
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < count; ++i)
    {
        std::uint32_t texel;
        std::memcpy(&texel, static_cast<const char *>(texels) + i * sizeof texel, sizeof texel);
        sum += texel;
    }
    return sum;
}

// A letter is stored as a distance field that fades to nothing this many ems outside its contour.
constexpr float glyphReach = 0.2f;
constexpr float glyphFieldPerEm = 0.7f / glyphReach;

// The field's value `depth` ems inside the contour.
constexpr float GlyphFieldAt(float depth)
{
    return (depth + glyphReach) * glyphFieldPerEm;
}

} // namespace gw::sheet_format
