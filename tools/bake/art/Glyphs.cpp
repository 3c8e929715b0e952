/*
 * Bakes each letter of a fixed alphabet into a signed distance field. BakeGlyphs opens the font
 * twice: FreeType renders each letter as a large bitmap, and stb_truetype supplies the kerning.
 * BakeGlyph hands the bitmap to DistanceField, which measures from each field texel to the nearest
 * point that Contour found, then turns the pixel metrics into ems. The face, its pixel size and
 * the font's bytes are set up once and must last through the whole loop.
 */
#include "Glyphs.h"

#include "Drawing.h"
#include "engine/assets/SheetFormat.h"

#include <cmath>
#include <freetype/freetype.h>
#include <memory>
#include <stb/stb_truetype.h>

namespace gw::bake
{
namespace
{

constexpr int texelsPerEm = 50;
// Adding a half before the cast rounds to the nearest whole texel, as a plain cast would round
// down.
constexpr int reach = static_cast<int>(sheet_format::glyphReach * texelsPerEm + 0.5f);
// Distances are measured on a rendering this many times finer than the field.
constexpr int fineness = 8;
constexpr float pixelsPerEm = texelsPerEm * fineness;

std::u32string Alphabet()
{
    std::u32string letters = U"×·•°©–—‘’“”…";
    for (char32_t letter = ' '; letter <= '~'; ++letter)
        letters += letter;
    return letters;
}

// Anything outside the bitmap counts as paper, so callers may probe past its edges.
bool IsInk(const FT_Bitmap &bitmap, int x, int y)
{
    return x >= 0 && y >= 0 && x < static_cast<int>(bitmap.width) && y < static_cast<int>(bitmap.rows) &&
           bitmap.buffer[y * bitmap.pitch + x] >= 128;
}

// Every place where ink and paper meet.
std::vector<std::array<float, 2>> Contour(const FT_Bitmap &bitmap)
{
    std::vector<std::array<float, 2>> contour;
    // Both loops run one step past the bitmap, so that ink touching its right or bottom edge gets
    // a contour there too.
    for (int y = 0; y <= static_cast<int>(bitmap.rows); ++y)
        for (int x = 0; x <= static_cast<int>(bitmap.width); ++x)
        {
            if (IsInk(bitmap, x, y) != IsInk(bitmap, x - 1, y))
                contour.push_back({x + 0.0f, y + 0.5f});
            if (IsInk(bitmap, x, y) != IsInk(bitmap, x, y - 1))
                contour.push_back({x + 0.5f, y + 0.0f});
        }
    return contour;
}

Picture DistanceField(const FT_Bitmap &bitmap)
{
    const auto contour = Contour(bitmap);
    // The division drops a remainder, which the extra texel makes up for: 100 pixels give 12 + 1
    // texels, plus the reach on both sides.
    Picture field(bitmap.width / fineness + 2 * reach + 1, bitmap.rows / fineness + 2 * reach + 1);
    for (int row = 0; row < field.Height(); ++row)
        for (int column = 0; column < field.Width(); ++column)
        {
            const int x = (column - reach) * fineness + fineness / 2;
            const int y = (row - reach) * fineness + fineness / 2;
            // Distances stay squared until the search is over. The start value is one em, which a
            // letter without ink, such as the space, keeps everywhere.
            float nearest = pixelsPerEm * pixelsPerEm;
            for (const auto &[edgeX, edgeY] : contour)
                nearest = std::min(nearest, (edgeX - x) * (edgeX - x) + (edgeY - y) * (edgeY - y));
            const float depth = (IsInk(bitmap, x, y) ? 1 : -1) * std::sqrt(nearest) / pixelsPerEm;
            const float value = std::clamp(sheet_format::GlyphFieldAt(depth), 0.0f, 1.0f);
            field.At(column, row).fill(static_cast<std::uint8_t>(std::lround(value * 255)));
        }
    return field;
}

Piece BakeGlyph(FT_Face face, char32_t letter)
{
    if (FT_Load_Char(face, letter, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0)
        throw std::runtime_error("the font cannot draw letter " + std::to_string(letter));
    const FT_GlyphSlot glyph = face->glyph;
    constexpr float advanceUnitsPerPixel = 64;

    Piece piece{DistanceField(glyph->bitmap), {}};
    // FreeType measures the bitmap's top upwards from the baseline, so the box is left, bottom,
    // right, top with y pointing up, and takes in the margin of the field. Ascent leaves that
    // margin out.
    const float left = (glyph->bitmap_left - reach * fineness) / pixelsPerEm;
    const float top = (glyph->bitmap_top + reach * fineness) / pixelsPerEm;
    const float width = static_cast<float>(piece.picture.Width()) / texelsPerEm;
    const float height = static_cast<float>(piece.picture.Height()) / texelsPerEm;
    // FreeType gives the advance in 64ths of a pixel: 12800 is 200 pixels, or 0.5 em at 400 pixels
    // per em.
    piece.entry = {{"letter", static_cast<int>(letter)},
                   {"advance", glyph->advance.x / advanceUnitsPerPixel / pixelsPerEm},
                   {"ascent", glyph->bitmap_top / pixelsPerEm},
                   {"box", {left, top - height, left + width, top}}};
    return piece;
}

// The font keeps its kerning in a table that FreeType does not read.
nlohmann::json KerningAfter(const stbtt_fontinfo &font, char32_t letter)
{
    constexpr float noticeable = 0.012f;
    nlohmann::json pairs = nlohmann::json::array();
    for (const char32_t next : Alphabet())
    {
        const float shift =
            stbtt_GetCodepointKernAdvance(&font, letter, next) * stbtt_ScaleForMappingEmToPixels(&font, 1);
        // Smaller shifts are left out: in a font of 1000 units per em, -80 is stored as -0.08,
        // while 10 is dropped.
        if (std::abs(shift) >= noticeable)
            pairs.push_back({static_cast<int>(next), std::round(shift * 1000.0) / 1000});
    }
    return pairs;
}

} // namespace

std::vector<Piece> BakeGlyphs(const std::filesystem::path &font)
{
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Init_FreeType(&library);
    // Closing the library also frees the face, so the face needs no owner of its own.
    const std::unique_ptr<FT_LibraryRec_, FT_Error (*)(FT_Library)> owner(library, FT_Done_FreeType);
    // The stb tables point into these bytes, which must therefore outlive every kerning lookup.
    const std::string bytes = ReadFile(font);
    stbtt_fontinfo tables;
    if (FT_New_Face(library, font.c_str(), 0, &face) != 0 ||
        !stbtt_InitFont(&tables, reinterpret_cast<const unsigned char *>(bytes.data()), 0))
        throw std::runtime_error(font.string() + ": not a readable font");
    FT_Set_Pixel_Sizes(face, 0, texelsPerEm * fineness);

    std::vector<Piece> pieces;
    for (const char32_t letter : Alphabet())
    {
        pieces.push_back(BakeGlyph(face, letter));
        pieces.back().entry["kerning"] = KerningAfter(tables, letter);
    }
    return pieces;
}

} // namespace gw::bake
