/*
 * Looks up baked letters and kerning by hash or tree search, with a fallback for missing entries.
 */
#include "engine/assets/Font.h"

namespace gw
{
float Glyph::KerningBefore(char32_t next) const
{
    const auto found = kerning.find(next);
    return found == kerning.end() ? 0 : found->second;
}

const Glyph &Font::GlyphOf(char32_t letter) const
{
    const auto found = glyphs.find(letter);
    // The glyphs must include '?', or at() throws std::out_of_range.
    return found == glyphs.end() ? glyphs.at('?') : found->second;
}
} // namespace gw
