/*
 * Loads the baked manifest of sprite sheets and answers lookups of sprites by name. The
 * constructor parses the manifest, Read turns each entry into a sheet with its sprites and glyphs,
 * and the checks at the end refuse an atlas without its blank sprite or a question mark. Values
 * are checked as they are read, and a bad one ends the load with an error. Sprites and the font
 * point back at their sheets. UseFolder picks the folder, and Current loads its atlas on first use
 * and keeps it.
 */
#include "engine/assets/Atlas.h"

#include "engine/assets/DataValue.h"
#include "engine/assets/SheetFormat.h"
#include "engine/assets/SheetReader.h"
#include "engine/core/AssetError.h"
#include "engine/core/RegularFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace gw
{
namespace
{
// The highest code point.
constexpr std::int64_t lastLetter = 0x10ffff;

std::string currentFolder;
// The atlas of `currentFolder`, or null until Current is called after a change of folder.
const Atlas *current = nullptr;

float Number(const DataValue &value)
{
    float number = 0;
    value.Read(number);
    return number;
}

Vec2 PairAt(const DataValue &numbers)
{
    const std::vector<DataValue> pair = numbers.Elements(2);
    return {Number(pair[0]), Number(pair[1])};
}

int Whole(const DataValue &value, int least, int most)
{
    return static_cast<int>(value.Whole(least, most));
}

// Where a picture lies on its sheet, which it must not leave. The bake counts rows from the top.
Area TextureArea(const DataValue &entry, const Sheet &sheet)
{
    const std::vector<DataValue> texels = entry.At("texels").Elements(4);
    // Each corner is read before its extent, because it limits what is left: on a sheet 256 wide,
    // a picture starting at 200 may be 1 to 56 wide.
    const int left = Whole(texels[0], 0, sheet.width - 1);
    const int top = Whole(texels[1], 0, sheet.height - 1);
    const int width = Whole(texels[2], 1, sheet.width - left);
    const int height = Whole(texels[3], 1, sheet.height - top);
    const Vec2 sheetSize(sheet.width, sheet.height);
    const Vec2 topLeft = Vec2(left, top) / sheetSize;
    const Vec2 bottomRight = topLeft + Vec2(width, height) / sheetSize;
    // The corners are given as bottom left and top right while v still counts down from the top,
    // so the first corner has the larger v. A picture of 64 by 32 in the top left of a 256 by 128
    // sheet gives {0, 0.25} and {0.25, 0}.
    return {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
}

Sheet ReadSheet(const DataValue &sheetEntry, const std::string &folder)
{
    const std::vector<DataValue> size = sheetEntry.At("size").Elements(2);
    const int width = Whole(size[0], sheet_format::sideStep, sheet_format::largestSide);
    const int height = Whole(size[1], sheet_format::sideStep, sheet_format::largestSide);
    if (width % sheet_format::sideStep || height % sheet_format::sideStep)
        sheetEntry.Fail("size", fmt::format("must be a multiple of {} each way", sheet_format::sideStep));
    // The most that a sheet of this size can take up. It limits both the length that the manifest
    // may state and the file that is opened.
    const std::uint64_t mostBytes = SheetReader::MostFileBytes(width, height);
    const Sheet sheet{.file = folder + "/" + sheetEntry.At("name").Text() + sheet_format::extension,
                      .width = width,
                      .height = height,
                      .checksum = static_cast<std::uint32_t>(
                          sheetEntry.At("checksum").Whole(0, std::numeric_limits<std::uint32_t>::max())),
                      .bytes = static_cast<std::uint64_t>(sheetEntry.At("bytes").Whole(
                          std::int64_t(sheet_format::TableBytes(height)), std::int64_t(mostBytes)))};

    // A file cut short or replaced is refused now rather than when it is first drawn.
    const std::uint64_t found = RegularFile(sheet.file, mostBytes).Size();
    // Just the length is compared here; the checksum is kept in the sheet. A shorter file is
    // reported as cut short, a longer one as damaged.
    if (found != sheet.bytes)
        throw AssetError(sheet.file, found < sheet.bytes ? "cut short" : "damaged");
    return sheet;
}

SpriteRecord ReadSprite(const DataValue &entry, const Sheet &sheet)
{
    const Vec2 size = PairAt(entry.At("size"));
    // Checked ahead of the rest because the pivot is divided by this size further down.
    if (!(std::min(size.x, size.y) >= sheet_format::smallestSpriteSide))
        entry.Fail("size",
                   fmt::format("must be at least {} art unit each way", sheet_format::smallestSpriteSide));
    const Vec2 pivot = PairAt(entry.At("pivot"));
    const std::vector<DataValue> borderParts = entry.At("border").Elements(4);
    const SpriteBorder border{Number(borderParts[0]), Number(borderParts[1]), Number(borderParts[2]),
                              Number(borderParts[3])};
    // The rim of a nine-slice picture lies inside it.
    if (std::min({border.left, border.top, border.right, border.bottom}) < 0 ||
        border.left + border.right > size.x || border.top + border.bottom > size.y)
        entry.Fail("border", "must lie inside the picture");
    bool opaque = false;
    entry.At("opaque").Read(opaque);
    // The pivot is read in art units from the top left and stored as a fraction from the bottom
    // left. In a picture of 100 by 50, {25, 10} becomes {0.25, 0.8}.
    SpriteRecord sprite{.name = entry.At("name").Text(),
                        .sheet = &sheet,
                        .uv = TextureArea(entry, sheet),
                        .opaque = opaque,
                        .size = size,
                        .pivot = {pivot.x / size.x, 1 - pivot.y / size.y},
                        .border = border,
                        .points = {}};
    for (const DataValue &point : entry.At("points").Elements())
    {
        const std::vector<DataValue> parts = point.Elements(3);
        const Vec2 at(Number(parts[1]), Number(parts[2]));
        // Points are stored relative to the pivot, with y turned upward, in world units. With the
        // pivot at {25, 10}, a point at {35, 0} lies 10 art units right of it and 10 above, before
        // the division.
        sprite.points.push_back({parts[0].Text(), (at - pivot) * Vec2(1, -1) / artUnitsPerWorldUnit});
    }
    return sprite;
}

Glyph ReadGlyph(const DataValue &entry, const Sheet &sheet)
{
    const std::vector<DataValue> box = entry.At("box").Elements(4);
    // The box is taken as it stands, without the flip that sprites get for their pivot and points.
    Glyph glyph{.box = {{Number(box[0]), Number(box[1])}, {Number(box[2]), Number(box[3])}},
                .uv = TextureArea(entry, sheet),
                .advance = Number(entry.At("advance")),
                .ascent = Number(entry.At("ascent")),
                .kerning = {}};
    for (const DataValue &pair : entry.At("kerning").Elements())
    {
        const std::vector<DataValue> parts = pair.Elements(2);
        // Keyed by the code point of the other letter in the pair. If a letter is listed twice,
        // the later value replaces the earlier one.
        glyph.kerning[static_cast<char32_t>(parts[0].Whole(0, lastLetter))] = Number(parts[1]);
    }
    return glyph;
}
} // namespace

Atlas::Atlas(const std::string &folder) : _file(folder + "/" + sheet_format::manifest)
{
    Read(folder, DataValue::Parse(_file));
    // Looked up once all sheets are read, since the blank sprite may be on any of them.
    _blank = FindSprite(sheet_format::blankSprite);
    if (!_blank || !_font.glyphs.contains('?'))
        throw AssetError(_file, "incomplete");
}

void Atlas::Read(const std::string &folder, const DataValue &manifest)
{
    for (const DataValue &entry : manifest.Elements())
    {
        // Messages name the sheet rather than its place in the list.
        const DataValue sheetEntry = entry.Called(entry.At("name").Text());
        // Sprites and the font keep the address of this element, so `_sheets` has to be a
        // container that does not move its elements when it grows.
        const Sheet &sheet = _sheets.emplace_back(ReadSheet(sheetEntry, folder));
        for (const DataValue &sprite : sheetEntry.At("sprites").Elements())
        {
            SpriteRecord record = ReadSprite(sprite, sheet);
            // An entry that is already there is not replaced, so the first sprite of a name is the
            // one kept.
            _sprites.emplace(record.name, std::move(record));
        }
        for (const DataValue &glyph : sheetEntry.At("glyphs").Elements())
        {
            // Set inside the loop so that a sheet without glyphs does not claim the font. The font
            // has room for one sheet, so all glyphs must lie on the same one.
            _font.sheet = &sheet;
            _font.glyphs.emplace(static_cast<char32_t>(glyph.At("letter").Whole(0, lastLetter)),
                                 ReadGlyph(glyph, sheet));
        }
    }
}

void Atlas::UseFolder(std::string folder)
{
    currentFolder = std::move(folder);
    // Nothing is loaded here; a missing or broken folder shows up at the next call of Current.
    current = nullptr;
}

const Atlas &Atlas::Current()
{
    // Atlases stay in the map after a change of folder, so references to them remain good and
    // going back does not read the files again. If loading throws, no entry is added and `current`
    // stays null, so the next call tries afresh.
    static std::map<std::string, Atlas> byFolder;
    if (!current)
        current = &byFolder.try_emplace(currentFolder, currentFolder).first->second;
    return *current;
}

const SpriteRecord *Atlas::FindSprite(std::string_view name) const
{
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : &found->second;
}

void Atlas::Require(std::string_view name) const
{
    // For names that must exist: where FindSprite returns null, this throws an error that names
    // both the manifest and the sprite.
    if (!FindSprite(name))
        throw AssetError(_file, fmt::format("there is no sprite \"{}\", which the game draws", name));
}
} // namespace gw
