#include "engine/assets/Atlas.h"

#include "engine/assets/SheetFormat.h"
#include "engine/core/AssetError.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace gw
{
namespace
{
using nlohmann::json;

std::string currentFolder;
const Atlas *current = nullptr;

Vec2 PairAt(const json &numbers, std::size_t index = 0)
{
    return {numbers.at(index).get<float>(), numbers.at(index + 1).get<float>()};
}

// The bake counts rows from the top.
Area TextureArea(const json &entry, const Sheet &sheet)
{
    const Vec2 sheetSize(sheet.width, sheet.height);
    const Vec2 topLeft = PairAt(entry.at("texels")) / sheetSize;
    const Vec2 bottomRight = topLeft + PairAt(entry.at("texels"), 2) / sheetSize;
    return {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
}

Sheet ReadSheet(const json &entry, const std::string &folder)
{
    const Int2 size = PairAt(entry.at("size"));
    const Sheet sheet{folder + "/" + entry.at("name").get<std::string>() + sheet_format::extension, size.x,
                      size.y, entry.at("checksum")};

    // A file cut short or replaced is refused now rather than when it is first drawn.
    const std::uintmax_t bytes = entry.at("bytes");
    std::error_code missing;
    const std::uintmax_t found = std::filesystem::file_size(sheet.file, missing);
    if (missing || found != bytes)
        throw AssetError(sheet.file, missing ? "missing" : found < bytes ? "cut short" : "damaged");
    return sheet;
}

SpriteRecord ReadSprite(const json &entry, const Sheet &sheet)
{
    const Vec2 size = PairAt(entry.at("size"));
    const Vec2 pivot = PairAt(entry.at("pivot"));
    const json &border = entry.at("border");
    SpriteRecord sprite{.name = entry.at("name"),
                        .sheet = &sheet,
                        .uv = TextureArea(entry, sheet),
                        .opaque = entry.at("opaque"),
                        .size = size,
                        .pivot = {pivot.x / size.x, 1 - pivot.y / size.y},
                        .border = {border.at(0), border.at(1), border.at(2), border.at(3)},
                        .points = {}};
    for (const json &point : entry.at("points"))
        sprite.points.push_back(
            {point.at(0), (PairAt(point, 1) - pivot) * Vec2(1, -1) / artUnitsPerWorldUnit});
    return sprite;
}

Glyph ReadGlyph(const json &entry, const Sheet &sheet)
{
    Glyph glyph{.box = {PairAt(entry.at("box")), PairAt(entry.at("box"), 2)},
                .uv = TextureArea(entry, sheet),
                .advance = entry.at("advance"),
                .ascent = entry.at("ascent"),
                .kerning = {}};
    for (const json &pair : entry.at("kerning"))
        glyph.kerning[pair.at(0).get<int>()] = pair.at(1);
    return glyph;
}
} // namespace

Atlas::Atlas(const std::string &folder)
{
    const std::string file = folder + "/" + sheet_format::manifest;
    std::ifstream manifest(file);
    if (!manifest)
        throw AssetError(file, "missing");
    try
    {
        Read(folder, manifest);
    }
    catch (const json::exception &fault)
    {
        throw AssetError(file, fault.what());
    }
    _blank = FindSprite(sheet_format::blankSprite);
    if (!_blank || !_font.glyphs.contains('?'))
        throw AssetError(file, "incomplete");
}

void Atlas::Read(const std::string &folder, std::istream &manifest)
{
    for (const json &entry : json::parse(manifest))
    {
        const Sheet &sheet = _sheets.emplace_back(ReadSheet(entry, folder));
        for (const json &sprite : entry.at("sprites"))
            _sprites.emplace(sprite.at("name"), ReadSprite(sprite, sheet));
        for (const json &glyph : entry.at("glyphs"))
        {
            _font.sheet = &sheet;
            _font.glyphs.emplace(glyph.at("letter").get<int>(), ReadGlyph(glyph, sheet));
        }
    }
}

void Atlas::UseFolder(std::string folder)
{
    currentFolder = std::move(folder);
    current = nullptr;
}

const Atlas &Atlas::Current()
{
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
} // namespace gw
