#pragma once

#include "engine/core/Math.h"

#include <map>
#include <unordered_map>

namespace gw
{
struct Sheet;

// One baked letter. Lengths are in ems, from the pen's place on the baseline.
struct Glyph
{
    // How much closer or further the next letter stands than `advance` says.
    float KerningBefore(char32_t next) const;

    Area box;
    Area uv;
    float advance = 0;
    float ascent = 0;
    std::map<char32_t, float> kerning;
};

// The game's one typeface.
struct Font
{
    // A question mark for a letter that was not baked.
    const Glyph &GlyphOf(char32_t letter) const;
    float CapitalHeight() const { return GlyphOf('H').ascent; }

    const Sheet *sheet = nullptr;
    std::unordered_map<char32_t, Glyph> glyphs;
};
} // namespace gw
