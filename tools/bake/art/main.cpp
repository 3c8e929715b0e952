// Bakes a folder of SVG drawings and a font into mipmapped sheets and the manifest that describes them. Only
// changed drawings are rendered again, and only the sheets that hold them are packed again.

#include "Drawing.h"
#include "Glyphs.h"
#include "Sheet.h"
#include "engine/assets/SheetFormat.h"

#include <atomic>
#include <fmt/format.h>
#include <fstream>
#include <future>
#include <map>
#include <set>

namespace
{

using namespace gw;
using namespace gw::bake;
using nlohmann::json;
namespace fs = std::filesystem;

// The cache holds rendered pictures and a record for each sheet; the output folder receives the
// sheets and the manifest.
struct Paths
{
    fs::path art;
    fs::path font;
    fs::path cache;
    fs::path output;
};

std::map<std::string, std::vector<Drawing>> DrawingsBySheet(const fs::path &art)
{
    // The set sorts the paths, so the order of the drawings, and with it the fingerprint, does not
    // depend on how the file system lists them.
    std::set<fs::path> files;
    for (const fs::path &file : fs::recursive_directory_iterator(art))
        if (file.extension() == ".svg")
            files.insert(file);

    // The main sheet is there even without drawings, since letters and the blank sprite go on it.
    std::map<std::string, std::vector<Drawing>> sheets{{sheet_format::mainSheet, {}}};
    for (const fs::path &file : files)
    {
        // The name is the path below the art folder without its extension, so ui/button.svg
        // becomes "ui/button".
        const Drawing drawing(file, file.lexically_relative(art).replace_extension().string());
        sheets[drawing.Sheet()].push_back(drawing);
    }
    return sheets;
}

// Workers draw indices from one atomic counter, so each piece is written by a single thread and
// needs no lock. The pieces keep the order of the drawings, whichever finishes first.
std::vector<Piece> RenderAll(const std::vector<Drawing> &drawings, const fs::path &cache)
{
    std::vector<Piece> pieces(drawings.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < drawings.size(); i = next++)
        {
            pieces[i] = {drawings[i].Render(cache), drawings[i].Metrics()};
            pieces[i].entry["name"] = drawings[i].Name();
        }
    };

    // The number of hardware threads may be reported as 0, but at least one worker is needed.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::future<void> &worker : workers)
        worker = std::async(std::launch::async, work);
    // This rethrows a worker's exception. The remaining futures still wait for their threads when
    // destroyed, so the locals that the lambda refers to outlive them.
    for (std::future<void> &worker : workers)
        worker.get();
    return pieces;
}

// A single opaque white texel, with its metrics written by hand as no drawing supplies them.
Piece BlankPiece()
{
    Piece blank{Picture(1, 1),
                {{"name", sheet_format::blankSprite},
                 {"size", {1, 1}},
                 {"pivot", {0.5, 0.5}},
                 {"border", {0, 0, 0, 0}},
                 {"points", json::array()}}};
    blank.picture.At(0, 0).fill(255);
    return blank;
}

// Differs whenever anything that goes into the sheet does, this program included.
std::size_t Fingerprint(const std::vector<Drawing> &drawings, const fs::path &font)
{
    // The font counts for every sheet, so a new font bakes them all again, even those without
    // letters.
    std::string inputs = ReadFile(font);
    inputs += std::to_string(fs::last_write_time("/proc/self/exe").time_since_epoch().count());
    for (const Drawing &drawing : drawings)
        inputs += fmt::format("{} {} ", drawing.Name(), drawing.Fingerprint());
    return std::hash<std::string>()(inputs);
}

void WriteJson(const fs::path &file, const json &contents)
{
    // Ending with std::endl flushes the file, so a failed write shows in the test.
    if (!(std::ofstream(file) << contents << std::endl))
        throw std::runtime_error("cannot write " + file.string());
}

// Returns the sheet's entry in the manifest.
json BakeSheet(const std::string &name, const std::vector<Drawing> &drawings, const Paths &paths)
{
    const fs::path texels = paths.output / (name + sheet_format::extension);
    const fs::path record = paths.cache / (name + ".json");
    const std::size_t fingerprint = Fingerprint(drawings, paths.font);
    // Contents that do not parse give a discarded value instead of an exception; that is no
    // object, so the sheet is baked.
    json earlier = json::parse(ReadFile(record), nullptr, false);
    if (earlier.is_object() && earlier["fingerprint"] == fingerprint && fs::exists(texels))
        return earlier["sheet"];
    // The old record goes before any work starts and the new one is written last. A bake that
    // breaks off halfway thus leaves no record vouching for a half-written sheet.
    fs::remove(record);

    std::vector<Piece> pieces = RenderAll(drawings, paths.cache / "pictures");
    // Letters and solid colours share the main sheet, so that they go out in one draw call with its pictures.
    if (name == sheet_format::mainSheet)
    {
        std::ranges::move(BakeGlyphs(paths.font), std::back_inserter(pieces));
        pieces.push_back(BlankPiece());
    }

    json sheet = {{"name", name}, {"sprites", json::array()}, {"glyphs", json::array()}};
    // This must come before the loop below, which copies the entries: WriteSheet adds each piece's
    // place and opacity to them.
    sheet.update(WriteSheet(pieces, texels));
    for (const Piece &piece : pieces)
        sheet[piece.entry.contains("letter") ? "glyphs" : "sprites"].push_back(piece.entry);
    WriteJson(record, {{"fingerprint", fingerprint}, {"sheet", sheet}});
    return sheet;
}

void Bake(const Paths &paths)
{
    fs::create_directories(paths.cache);
    fs::create_directories(paths.output);
    const auto sheets = DrawingsBySheet(paths.art);
    // Sheets that no drawing names any more are deleted, or they would linger in the output.
    for (const fs::path &file : fs::directory_iterator(paths.output))
        if (file.extension() == sheet_format::extension && !sheets.contains(file.stem().string()))
            fs::remove(file);

    json manifest = json::array();
    for (const auto &[name, drawings] : sheets)
        manifest.push_back(BakeSheet(name, drawings, paths));
    WriteJson(paths.output / sheet_format::manifest, manifest);
}

} // namespace

int main(int argc, char **argv)
{
    // The program's own name counts as the first of the five.
    if (argc != 5)
    {
        fmt::print(stderr, "usage: {} ART_FOLDER FONT CACHE_FOLDER OUTPUT_FOLDER\n", argv[0]);
        return EXIT_FAILURE;
    }
    try
    {
        Bake({.art = argv[1], .font = argv[2], .cache = argv[3], .output = argv[4]});
        return EXIT_SUCCESS;
    }
    catch (const std::exception &fault)
    {
        fmt::print(stderr, "error: {}\n", fault.what());
        return EXIT_FAILURE;
    }
}
