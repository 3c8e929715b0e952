#pragma once

#include <cstdint>
#include <cstring>

// What the art bake and the game agree on. A sheet's texels are its mipmaps one after another, largest
// first, as premultiplied RGBA bytes with the top row first; the manifest says what lies where.
//
// On disk each mipmap is cut into strips of `stripRows` rows (the last one may be shorter), and each strip
// is compressed on its own as a zlib stream, so that a reader can inflate several side by side and never
// holds more than a few strips. The file starts with the compressed size of every strip, in the order of
// the strips, each as a 32-bit little-endian number; the strips follow in that order, and nothing after
// them. The manifest holds the file's size and the checksum of its texels.
namespace gw::sheet_format
{

constexpr const char *manifest = "sheets.json";
constexpr const char *extension = ".sheet";
constexpr const char *mainSheet = "main";
constexpr const char *blankSprite = "blank";
constexpr int levels = 4;
constexpr int stripRows = 32;
// A sheet's sides are a multiple of this, so that every mipmap halves the one before exactly.
constexpr int sideStep = 1 << (levels - 1);
// The largest side of a sheet, which every driver the game runs on can take.
constexpr int largestSide = 4096;
// The least that a sprite measures each way, in art units: the single texel of the blank, the smallest
// picture that the bake makes. In the interface an art unit is a screen point, so nothing smaller could be
// seen. The game fits pictures to places, and lays them side by side over an area, by dividing by their size;
// with this floor that never gives more than a factor or a count of one for each art unit of the place, where
// a size of 1e-3 asks for millions of tiles and one of 1e-30 for more than a float can count.
constexpr float smallestSpriteSide = 1;

// How many strips a sheet of this height is stored as, over all its mipmaps.
constexpr int StripCount(int height)
{
    int strips = 0;
    for (int level = 0; level < levels; ++level)
        strips += ((height >> level) + stripRows - 1) / stripRows;
    return strips;
}

// The bytes of the table of strip sizes at the start of a sheet's file.
constexpr std::uint64_t TableBytes(int height)
{
    return 4 * std::uint64_t(StripCount(height));
}

// The sum of all of a sheet's texels, by which a damaged file is told.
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
