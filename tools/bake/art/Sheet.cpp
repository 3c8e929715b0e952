/*
 * Packs pictures into one texture and writes it as compressed mipmaps. WriteSheet asks
 * SmallestLayout for the tightest packing, which tries PackAtWidth at many widths, then pastes
 * each picture into its cell and passes the sheet to WriteMipmaps. Layouts are counted in blocks,
 * while pictures and manifest entries are in texels, so WriteSheet and Paste convert between the
 * two. Cells and pieces are matched by index alone.
 */
#include "Sheet.h"

#include "engine/assets/SheetFormat.h"

#include <algorithm>
#include <fstream>
#include <libdeflate.h>
#include <memory>
#include <optional>
#include <stb/stb_rect_pack.h>

namespace gw::bake
{
namespace
{

// Pieces are packed in blocks of one texel of the smallest mipmap, with half a block of gutter all round:
// just enough that filtering never reaches a neighbour at any level.
constexpr int block = sheet_format::sideStep;
constexpr int gutter = block / 2;
constexpr int largestSideInBlocks = sheet_format::largestSide / block;

// Positions and sizes are in blocks. The packer puts the cells back in their given order, so cell
// i belongs to piece i.
struct Layout
{
    std::vector<stbrp_rect> cells;
    int width = 0;
    int height = 0;
};

// Rounds up to whole blocks, gutters included. With blocks of 16 texels, 20 texels would take (20
// + 16 + 15) / 16 = 3 blocks.
int BlocksFor(int texels)
{
    return (texels + 2 * gutter + block - 1) / block;
}

// Returns nothing if even one piece finds no room at this width.
std::optional<Layout> PackAtWidth(const std::vector<Piece> &pieces, int width)
{
    Layout layout;
    for (const Piece &piece : pieces)
    {
        stbrp_rect &cell = layout.cells.emplace_back();
        cell.w = BlocksFor(piece.picture.Width());
        cell.h = BlocksFor(piece.picture.Height());
    }

    stbrp_context packer;
    // With one node for each unit of width, the packer need not round widths up to a coarser step.
    std::vector<stbrp_node> skyline(width);
    stbrp_init_target(&packer, width, largestSideInBlocks, skyline.data(), width);
    if (!stbrp_pack_rects(&packer, layout.cells.data(), static_cast<int>(layout.cells.size())))
        return std::nullopt;

    // The texture shrinks to what the cells really cover, which may be less than the width tried.
    for (const stbrp_rect &cell : layout.cells)
    {
        layout.width = std::max(layout.width, cell.x + cell.w);
        layout.height = std::max(layout.height, cell.y + cell.h);
    }
    return layout;
}

std::optional<Layout> SmallestLayout(const std::vector<Piece> &pieces)
{
    constexpr int widthStep = 16;
    std::optional<Layout> best;
    for (int width = widthStep; width <= largestSideInBlocks; width += widthStep)
    {
        std::optional<Layout> layout = PackAtWidth(pieces, width);
        // Areas are compared by covered size. A tie keeps the earlier layout, found at the
        // narrower trial width.
        if (layout && (!best || layout->width * layout->height < best->width * best->height))
            best = std::move(layout);
    }
    return best;
}

// The picture's edge is repeated across the gutter, so that tiles and stretched frames meet without seams.
void Paste(const Picture &picture, const stbrp_rect &cell, Picture &sheet)
{
    for (int y = 0; y < cell.h * block; ++y)
        for (int x = 0; x < cell.w * block; ++x)
            sheet.At(cell.x * block + x, cell.y * block + y) =
                picture.At(std::clamp(x - gutter, 0, picture.Width() - 1),
                           std::clamp(y - gutter, 0, picture.Height() - 1));
}

struct Written
{
    std::uint32_t checksum = 0;
    std::uintmax_t bytes = 0;
};

// Each strip is a zlib stream of its own. Higher levels take far longer for little gain.
class Compressor
{
public:
    std::vector<std::uint8_t> Compress(const Texel *texels, std::size_t count)
    {
        // The allocation happens in the member's initializer, so its failure can first be reported
        // here.
        if (!_compressor)
            throw std::bad_alloc();
        std::vector<std::uint8_t> packed(
            libdeflate_zlib_compress_bound(_compressor.get(), count * sizeof(Texel)));
        // The buffer starts at the worst-case size and is cut to the length really written.
        packed.resize(libdeflate_zlib_compress(_compressor.get(), texels, count * sizeof(Texel),
                                               packed.data(), packed.size()));
        return packed;
    }

private:
    static constexpr int level = 9;
    std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> _compressor{
        libdeflate_alloc_compressor(level), &libdeflate_free_compressor};
};

// The file starts with the packed size of every strip, four bytes each with the lowest first, so
// 0x1234 is stored as 34 12 00 00. The strips follow in the same order: largest level first, and
// top to bottom within a level. Both parts are gathered in memory because the sizes are known only
// after compression. The level is taken by value, as the loop replaces it with its half.
Written WriteMipmaps(Picture level, const std::filesystem::path &file)
{
    Written written;
    Compressor compressor;
    std::vector<std::uint8_t> sizes;
    std::vector<std::uint8_t> strips;
    for (int i = 0; i < sheet_format::levels; ++i, level = level.Halved())
    {
        const std::vector<Texel> &texels = level.Texels();
        // The checksums of all levels are summed over the unpacked texels, wrapping at 32 bits.
        written.checksum += sheet_format::Checksum(texels.data(), texels.size());
        for (int row = 0; row < level.Height(); row += sheet_format::stripRows)
        {
            const int rows = std::min(sheet_format::stripRows, level.Height() - row);
            const std::vector<std::uint8_t> packed =
                compressor.Compress(&level.At(0, row), std::size_t(level.Width()) * rows);
            for (int byte = 0; byte < 4; ++byte)
                sizes.push_back(static_cast<std::uint8_t>(packed.size() >> (8 * byte)));
            strips.insert(strips.end(), packed.begin(), packed.end());
        }
    }

    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char *>(sizes.data()), sizes.size());
    out.write(reinterpret_cast<const char *>(strips.data()), strips.size());
    // Flushing first brings out errors that buffered writes would otherwise hide until the file
    // closes.
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
    written.bytes = sizes.size() + strips.size();
    return written;
}

} // namespace

nlohmann::json WriteSheet(std::vector<Piece> &pieces, const std::filesystem::path &file)
{
    const std::optional<Layout> layout = SmallestLayout(pieces);
    if (!layout)
        throw std::runtime_error(file.string() + ": its sprites do not fit on one texture");

    Picture sheet(layout->width * block, layout->height * block);
    for (std::size_t i = 0; i < pieces.size(); ++i)
    {
        auto &[picture, entry] = pieces[i];
        const stbrp_rect &cell = layout->cells[i];
        Paste(picture, cell, sheet);
        // The recorded place skips the gutter and so covers just the picture.
        entry["texels"] = {cell.x * block + gutter, cell.y * block + gutter, picture.Width(),
                           picture.Height()};
        entry["opaque"] = picture.IsOpaque();
    }
    const Written written = WriteMipmaps(sheet, file);
    return {
        {"size", {sheet.Width(), sheet.Height()}}, {"checksum", written.checksum}, {"bytes", written.bytes}};
}

} // namespace gw::bake
