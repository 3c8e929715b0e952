/*
 * Tests the way of a picture from drawing to texels: SVG files are baked by the real tool into
 * compressed sheets and a manifest, an Atlas loads these, and a SheetReader inflates a sheet strip
 * by strip. Sprites are looked at through the shared drawing fixture, ArtBake runs the tool in a
 * temporary folder, and HandWrittenSheet builds sheets byte by byte. Many tests first produce a
 * valid output and then damage one thing in it, so that the AssetError can be put down to that
 * change.
 */
#include "engine/assets/Atlas.h"
#include "engine/assets/SheetFormat.h"
#include "engine/assets/SheetReader.h"
#include "engine/core/AssetError.h"
#include "platform/TemporaryFolder.h"
#include "support/DrawingTest.h"

#include <fmt/format.h>
#include <libdeflate.h>
#include <nlohmann/json.hpp>

namespace gw
{
namespace
{
using namespace testing;
namespace fs = std::filesystem;

using Sprites = DrawingTest;

TEST_F(Sprites, KnowTheirSizePivotAndPointsInWorldUnits)
{
    const Sprite flag = Sprite::Get("flag");
    EXPECT_EQ(flag.WorldSize(), Vec2(2, 1));
    EXPECT_EQ(flag.Pivot(), Vec2(0.25f, 0));
    EXPECT_THAT(flag.Points("tip"), ElementsAre(IsNear({1.5f, 1, 0}), IsNear({-0.5f, 0.5f, 0})));
    EXPECT_FALSE(flag.HasBorder());
    EXPECT_EQ(Sprite::Get("frame").Border().top, 24);
}

TEST_F(Sprites, AMissingNameIsAnErrorAndDrawsNothing)
{
    EXPECT_FALSE(AddSprite("kraken").GetSprite());
    // Unlike the sprite above, this one exists, but it has no such point; both mistakes end up as
    // reported errors, in the order they were made.
    Sprite::Get("flag").Point("keel");
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("kraken"), HasSubstr("keel")));
    EXPECT_THAT(frame.vertices, IsEmpty());
}

// Runs the bake tool as its own process on drawings written into a temporary folder, which holds
// art, cache, out and log side by side. A test calls Draw for each picture, then Bake, and then
// loads out or reads its files. Since the cache and the output stay between calls, a second Bake
// sees what the first one left.
class ArtBake : public Test
{
protected:
    void Draw(const std::string &name, const std::string &attributes, const std::string &body = "") const
    {
        folder.Write(
            "art/" + name + ".svg",
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" {}>{}</svg>)",
                        attributes, body));
    }

    bool Bake() const
    {
        // The tool is expected next to the test program. Reading the link gives an absolute path,
        // which still holds after the cd in the command.
        const fs::path tool = fs::read_symlink("/proc/self/exe").replace_filename("bake-art");
        // Running inside the folder makes the paths in error messages relative, as in
        // "art/wreck.svg". Each run starts the log afresh.
        const std::string command = fmt::format("cd '{}' && '{}' art '{}' cache out 2>log",
                                                folder.Path().string(), tool.string(), FONT_FILE);
        return std::system(command.c_str()) == 0;
    }

    void Load() const { Atlas atlas(out); }

    // Must stay above out, which is initialised from it: members are built in the order of their
    // declaration.
    TemporaryFolder folder;
    const fs::path out = folder.Path() / "out";
};

TEST_F(ArtBake, RedoesOnlyTheSheetsThatChanged)
{
    // Without a data-sheet the drawing goes to the sheet called main, which the later changes
    // leave alone.
    Draw("kept", R"(viewBox="0 0 8 8")");
    Draw("edited", R"(viewBox="0 0 8 8" data-sheet="second")");
    Draw("deleted", R"(viewBox="0 0 8 8" data-sheet="third")");
    ASSERT_TRUE(Bake());
    const auto mainWritten = fs::last_write_time(out / "main.sheet");

    Draw("edited", R"(viewBox="0 0 8 8" data-sheet="second")", R"(<rect width="8" height="8"/>)");
    fs::remove(folder.Path() / "art/deleted.svg");
    ASSERT_TRUE(Bake());

    const Atlas atlas(out);
    EXPECT_TRUE(fs::last_write_time(out / "main.sheet") == mainWritten);
    EXPECT_TRUE(atlas.FindSprite("kept"));
    EXPECT_TRUE(atlas.FindSprite("edited")->opaque);
    EXPECT_FALSE(atlas.FindSprite("deleted"));
    EXPECT_FALSE(fs::exists(out / "third.sheet"));
}

TEST_F(ArtBake, NamesTheMalformedDrawing)
{
    // In turn: an element left open, no viewBox, a pivot that is no pair of numbers, a point
    // without data-y, and a picture half a unit wide.
    for (const auto &[attributes, body] : {std::pair{R"(viewBox="0 0 8 8")", "<g>"},
                                           {"", ""},
                                           {R"(viewBox="0 0 8 8" data-pivot="left")", ""},
                                           {R"(viewBox="0 0 8 8")", R"(<g data-point="tip" data-x="1"/>)"},
                                           {R"(viewBox="0 0 0.5 8")", ""}})
    {
        Draw("wreck", attributes, body);
        EXPECT_FALSE(Bake()) << attributes << body;
        EXPECT_THAT(folder.Read("log"), HasSubstr("error: art/wreck.svg"));
    }
}

TEST_F(ArtBake, TwoBakesGiveTheSameBytes)
{
    Draw("hull", R"(viewBox="0 0 8 8")", R"(<circle cx="4" cy="4" r="3"/>)");
    Draw("sail", R"(viewBox="0 0 8 8" data-sheet="second")", R"(<rect width="8" height="4"/>)");
    ASSERT_TRUE(Bake());
    // The first result is moved aside and the cache removed, so the second bake has nothing to
    // reuse and must do the whole work again.
    fs::rename(out, folder.Path() / "first");
    fs::remove_all(folder.Path() / "cache");
    ASSERT_TRUE(Bake());

    // Compared inside EXPECT_TRUE, so a failure prints the file's name instead of the binary
    // contents.
    for (const char *file : {"sheets.json", "main.sheet", "second.sheet"})
        EXPECT_TRUE(folder.Read(std::string("out/") + file) == folder.Read(std::string("first/") + file))
            << file;
}

TEST_F(ArtBake, SheetsAreReadBackStripByStrip)
{
    Draw("hull", R"(viewBox="0 0 8 8")", R"(<rect width="8" height="8" fill="#f00"/>)");
    ASSERT_TRUE(Bake());
    const Atlas atlas(out);
    const Sheet &sheet = *atlas.FindSprite("hull")->sheet;

    // The strips come in any order, but together they hold each row of each mipmap once.
    std::vector<std::vector<int>> timesRead(sheet_format::levels);
    for (int level = 0; level < sheet_format::levels; ++level)
        timesRead[level].resize(sheet.height >> level);
    std::vector<std::byte> largest(4 * sheet.width * sheet.height);
    SheetReader reader(sheet);
    while (const SheetStrip *strip = reader.Next())
    {
        ASSERT_EQ(strip->width, sheet.width >> strip->level);
        // A strip's row counts within its own mipmap, and at() throws for one beyond its last row.
        for (int row = strip->row; row < strip->row + strip->rows; ++row)
            ++timesRead[strip->level].at(row);
        if (strip->level == 0)
            std::copy_n(strip->texels, 4 * strip->width * strip->rows,
                        &largest[4 * strip->row * sheet.width]);
    }
    for (const std::vector<int> &level : timesRead)
        EXPECT_THAT(level, Each(1));

    // Scales the middle of the sprite's uv rectangle to texels and cuts off the fraction: 0.5 on a
    // sheet 64 wide is column 32.
    const auto texelAt = [&](const char *sprite) {
        const Vec2 middle = atlas.FindSprite(sprite)->uv.Center() * Vec2(sheet.width, sheet.height);
        const auto *texel = reinterpret_cast<const std::uint8_t *>(
            &largest.at(4 * (int(middle.y) * sheet.width + int(middle.x))));
        return std::vector<int>(texel, texel + 4);
    };
    EXPECT_THAT(texelAt("hull"), ElementsAre(255, 0, 0, 255));
    // No drawing above is called blank: the bake adds this white sprite itself.
    EXPECT_THAT(texelAt("blank"), ElementsAre(255, 255, 255, 255));
}

TEST_F(ArtBake, ASheetCutShortOrDamagedIsRefusedByName)
{
    Draw("hull", R"(viewBox="0 0 8 8")");
    ASSERT_TRUE(Bake());
    // Loaded while the file is still whole, since the atlas refuses a sheet of the wrong length.
    // What it keeps about the sheet is then held against the damaged bytes.
    const Atlas atlas(out);
    const Sheet &sheet = *atlas.FindSprite("hull")->sheet;
    const std::string whole = folder.Read("out/main.sheet");
    // The XOR changes four bits, so the byte is sure to differ while the length stays. At 1 and 5
    // it hits the second byte of the first and of the second four-byte size, and so changes that
    // size by a multiple of 256.
    const auto flipped = [&whole](std::size_t at) {
        std::string bytes = whole;
        bytes[at] ^= 0x5a;
        return bytes;
    };

    // Without the last four bytes only the last strip's own check is missing: every texel is still there.
    for (const auto &[bytes, problem] :
         {std::pair{whole.substr(0, whole.size() - 4), "cut short"},
          {whole.substr(0, whole.size() / 2), "cut short"},
          {whole.substr(0, 2), "cut short"},
          {flipped(whole.size() / 2), "damaged"},
          {whole + '\0', "damaged"},
          // A strip's size in the table, which then says more or less than is there.
          {flipped(1), "damaged"},
          {flipped(5), "damaged"}})
    {
        folder.Write("out/main.sheet", bytes);
        // The reader is made inside the call, so an error on opening counts as well as one on a
        // later strip. The loop goes on to the end because the damage may sit in the last strip.
        const auto read = [&sheet] {
            SheetReader reader(sheet);
            while (reader.Next())
                ;
        };
        EXPECT_THAT(read, ThrowsMessage<AssetError>(StartsWith(sheet.file + ": " + problem))) << bytes.size();
    }
}

// An eight-by-eight sheet written by hand, so that a strip can be wrong in ways that the bake never makes it.
// At that height each mipmap is a single strip.
class HandWrittenSheet : public Test
{
protected:
    // Halved at each level, this gives 8, 4, 2 and 1 for levels 0 to 3, so the smallest of these
    // is a single texel.
    static constexpr int side = 8;

    // Each mipmap's texels, different at every byte and every level.
    static std::vector<std::string> Levels()
    {
        std::vector<std::string> levels;
        for (int level = 0; level < sheet_format::levels; ++level)
        {
            std::string texels(4 * (side >> level) * (side >> level), '\0');
            // Seven is odd, so 7 * i modulo 256 takes 256 different values in a row, exactly as
            // many as level 0 has bytes (4 * 8 * 8). The 64 per level shifts the start, so level 1
            // begins with 64.
            for (std::size_t i = 0; i < texels.size(); ++i)
                texels[i] = static_cast<char>(7 * i + 64 * level);
            levels.push_back(texels);
        }
        return levels;
    }

    static std::string Compress(const std::string &bytes)
    {
        const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
            libdeflate_alloc_compressor(6), &libdeflate_free_compressor);
        std::string packed(libdeflate_zlib_compress_bound(compressor.get(), bytes.size()), '\0');
        packed.resize(libdeflate_zlib_compress(compressor.get(), bytes.data(), bytes.size(), packed.data(),
                                               packed.size()));
        return packed;
    }

    // Lays the file out as a table of sizes followed by the streams in the same order. The Sheet
    // it returns gives the file's true length, while the checksum is the caller's, who may pass a
    // wrong one.
    Sheet Write(const std::vector<std::string> &strips, std::uint32_t checksum) const
    {
        std::string bytes;
        // Four bytes for each size, lowest first: 300 becomes 2C 01 00 00.
        for (const std::string &strip : strips)
            for (int byte = 0; byte < 4; ++byte)
                bytes += static_cast<char>(strip.size() >> (8 * byte));
        for (const std::string &strip : strips)
            bytes += strip;
        folder.Write("hand.sheet", bytes);
        return {.file = (folder.Path() / "hand.sheet").string(),
                .width = side,
                .height = side,
                .checksum = checksum,
                .bytes = bytes.size()};
    }

    TemporaryFolder folder;
};

TEST_F(HandWrittenSheet, IsReadOnlyIfEveryStripFillsItsRowsExactlyAndTheTexelsAddUp)
{
    const std::vector<std::string> levels = Levels();
    // The sum wraps at 32 bits and does not depend on the order of the strips, which the reader
    // may hand out in any order.
    std::uint32_t checksum = 0;
    for (const std::string &level : levels)
        checksum += sheet_format::Checksum(level.data(), level.size() / 4);

    const struct
    {
        const char *what;
        // The strip to alter. With the other defaults nothing changes, so the first case writes
        // the sheet as it should be.
        int level = 0;
        int extraTexels = 0;
        // Follows the finished stream and is counted in its size, so the texels still add up and
        // the surplus alone gives it away.
        std::string after = "";
        std::uint32_t checksumOff = 0;
    } cases[] = {
        {.what = "as written"},
        {.what = "a strip a row short", .level = 0, .extraTexels = -side},
        {.what = "a strip a texel short", .level = 2, .extraTexels = -1},
        {.what = "a strip a texel long", .level = 1, .extraTexels = 1},
        {.what = "a byte after a strip's stream", .level = 3, .after = std::string(1, '\0')},
        {.what = "texels that do not add up", .checksumOff = 1},
    };
    for (const auto &[what, level, extraTexels, after, checksumOff] : cases)
    {
        std::vector<std::string> strips;
        for (int i = 0; i < sheet_format::levels; ++i)
        {
            std::string texels = levels[i];
            // A negative count also works, since unsigned arithmetic wraps back: a row short at
            // level 0 is 256 - 32 = 224 bytes.
            if (i == level)
                texels.resize(texels.size() + 4 * extraTexels, 'x');
            strips.push_back(Compress(texels) + (i == level ? after : ""));
        }
        const Sheet sheet = Write(strips, checksum + checksumOff);

        const auto read = [&sheet, &levels] {
            SheetReader reader(sheet);
            while (const SheetStrip *strip = reader.Next())
                EXPECT_EQ(
                    std::string(reinterpret_cast<const char *>(strip->texels), levels[strip->level].size()),
                    levels[strip->level]);
        };
        if (std::string_view(what) == "as written")
            EXPECT_NO_THROW(read());
        else
            EXPECT_THAT(read, ThrowsMessage<AssetError>(StrEq(sheet.file + ": damaged"))) << what;
    }
}

// A reader sets aside room for the largest strip that the table claims, once for each thread that inflates,
// so a claim beyond what the strip's texels can take compressed is refused before any room is made.
TEST_F(HandWrittenSheet, AStripThatClaimsMoreThanItsTexelsCanTakeIsRefusedAsTheSheetIsOpened)
{
    const std::vector<std::string> levels = Levels();
    const struct
    {
        int level;
        std::size_t claim;
        std::string problem;
    } cases[] = {
        {0, SheetReader::MostPackedBytes(side * side), ""},
        {0, SheetReader::MostPackedBytes(side * side) + 1, "damaged"},
        {3, SheetReader::MostPackedBytes(1) + 1, "damaged"},
        // A whole sparse gigabyte, of which the file's size and the table agree, is more than any sheet of
        // this size can take, and is refused before the table is read.
        {1, std::size_t(1) << 30,
         fmt::format("is larger than {} bytes", SheetReader::MostFileBytes(side, side))},
    };
    for (const auto &[level, claim, problem] : cases)
    {
        std::vector<std::string> strips;
        for (const std::string &texels : levels)
            strips.push_back(Compress(texels));
        strips[level].clear();
        Sheet sheet = Write(strips, 0);
        // The strip is written empty, and the file grows, sparse, by what its entry claims.
        std::string bytes = folder.Read("hand.sheet");
        for (int byte = 0; byte < 4; ++byte)
            bytes[4 * level + byte] = static_cast<char>(claim >> (8 * byte));
        folder.Write("hand.sheet", bytes);
        // Growing both the Sheet's length and the file keeps them in step with the table, so the
        // claim alone is left to refuse.
        sheet.bytes += claim;
        fs::resize_file(sheet.file, sheet.bytes);

        const auto open = [&sheet] { SheetReader reader(sheet); };
        if (problem.empty())
            EXPECT_NO_THROW(open()) << claim;
        else
            EXPECT_THAT(open, ThrowsMessage<AssetError>(StrEq(sheet.file + ": " + problem))) << claim;
    }
}

TEST_F(ArtBake, DamagedOutputIsNamedWhenItIsLoaded)
{
    const auto failsOn = [](const char *file) { return ThrowsMessage<AssetError>(HasSubstr(file)); };
    EXPECT_THAT([this] { Load(); }, failsOn("sheets.json"));

    Draw("hull", R"(viewBox="0 0 8 8")");
    ASSERT_TRUE(Bake());
    fs::resize_file(out / "main.sheet", 100);
    EXPECT_THAT([this] { Load(); }, failsOn("main.sheet"));

    // Broken JSON, a sheet without any field, and a list without sheets.
    for (const char *manifest : {"[{", "[{}]", "[]"})
    {
        folder.Write("out/sheets.json", manifest);
        EXPECT_THAT([this] { Load(); }, failsOn("sheets.json"));
    }
}
// Every number of the manifest that sizes memory or places a picture is checked before it is used, so a
// damaged manifest is refused by name at start-up instead of bringing the game down when a sheet is drawn.
TEST_F(ArtBake, ADamagedManifestIsRefusedNamingTheSheetAndTheField)
{
    Draw("hull", R"(viewBox="0 0 8 8")");
    ASSERT_TRUE(Bake());
    const nlohmann::json whole = nlohmann::json::parse(folder.Read("out/sheets.json"));
    ASSERT_EQ(whole.at(0).at("name"), "main");
    const int width = whole[0]["size"][0];
    const int height = whole[0]["size"][1];

    using Edit = std::function<void(nlohmann::json &)>;
    // Takes a path such as "/size/0", which leads into lists and objects. The edit outlives this
    // call, so it keeps copies of path and value.
    const auto set = [](std::string pointer, nlohmann::json value) -> Edit {
        return [=](nlohmann::json &sheet) { sheet[nlohmann::json::json_pointer(pointer)] = value; };
    };
    const auto drop = [](std::string member) -> Edit {
        return [=](nlohmann::json &sheet) { sheet.erase(member); };
    };
    // 4104 is a multiple of 8, so its fault is being above 4096, while width + 1 is in range but
    // no multiple of 8. 1LL << 32 is one more than the largest 32-bit checksum.
    const struct
    {
        Edit edit;
        const char *problem;
    } cases[] = {
        {set("/size/0", -1), "size[0]: must be a whole number from 8 to 4096"},
        {[](nlohmann::json &sheet) {
             // A height of 0 and a length of 0 agree with each other, so the height has to be
             // refused for itself.
             sheet["size"][1] = 0;
             sheet["bytes"] = 0;
         },
         "size[1]"},
        {set("/size/0", 2'000'000'000), "size[0]"},
        {set("/size/0", -1520), "size[0]"},
        {set("/size/1", 2'000'000'000), "size[1]"},
        {set("/size/0", 4104), "size[0]"},
        {set("/size/0", width + 1), "size: must be a multiple of 8"},
        {set("/size/0", 64.5), "size[0]"},
        {set("/size/0", "64"), "size[0]"},
        {set("/size", nlohmann::json::array({width})), "size: must be a list of 2"},
        {drop("size"), "size: is missing"},
        {drop("checksum"), "checksum: is missing"},
        {set("/checksum", -1), "checksum"},
        {set("/checksum", 1LL << 32), "checksum"},
        {set("/bytes", 3), "bytes: must be a whole number from"},
        // More than any sheet of its size can take.
        {set("/bytes", std::int64_t(1) << 40), "bytes: must be a whole number from"},
        {set("/bytes", "many"), "bytes"},
        {set("/sprites/0/texels/0", 1'000'000), "sprites[0].texels[0]"},
        {set("/sprites/0/texels/1", -4), "sprites[0].texels[1]"},
        {set("/sprites/0/texels/2", 0), "sprites[0].texels[2]"},
        {set("/sprites/0/texels/3", height + 1), "sprites[0].texels[3]"},
        {set("/sprites/0/texels/2", 1e30), "sprites[0].texels[2]"},
        {set("/sprites/0/size/1", 0), "sprites[0].size: must be at least 1 art unit each way"},
        {set("/sprites/0/size", nlohmann::json::array({0.001, 0.001})), "sprites[0].size"},
        {set("/sprites/0/size", nlohmann::json::array({1e-30, 8})), "sprites[0].size"},
        {set("/sprites/0/size/0", 0.999), "sprites[0].size"},
        {set("/sprites/0/size/0", -8), "sprites[0].size"},
        {set("/sprites/0/border/2", -1), "sprites[0].border: must lie inside the picture"},
        {set("/sprites/0/border/0", 1e6), "sprites[0].border: must lie inside the picture"},
        {set("/sprites/0/pivot", nlohmann::json::array({1, "middle"})),
         "sprites[0].pivot[1]: must be a number"},
        {set("/sprites/0/points", nlohmann::json::array({nlohmann::json::array({"tip", 1})})),
         "sprites[0].points[0]: must be a list of 3"},
        {drop("sprites"), "sprites: is missing"},
        {set("/glyphs/0/texels/0", width), "glyphs[0].texels[0]"},
        {set("/glyphs/0/letter", -5), "glyphs[0].letter"},
        {set("/glyphs/0/kerning", nlohmann::json::array({nlohmann::json::array({"A", 0.1})})),
         "glyphs[0].kerning[0][0]"},
        {set("/glyphs", nlohmann::json::object()), "glyphs: must be a list"},
    };
    for (const auto &[edit, problem] : cases)
    {
        // A fresh copy each time, so that the damage of one case does not carry over to the next.
        nlohmann::json damaged = whole;
        edit(damaged[0]);
        folder.Write("out/sheets.json", damaged.dump());
        EXPECT_THAT([this] { Load(); },
                    ThrowsMessage<AssetError>(AllOf(HasSubstr("sheets.json: main."), HasSubstr(problem))))
            << damaged[0].dump().substr(0, 200);
    }

    // Without its name, a sheet is known by its place.
    nlohmann::json nameless = whole;
    nameless[0].erase("name");
    folder.Write("out/sheets.json", nameless.dump());
    EXPECT_THAT([this] { Load(); },
                ThrowsMessage<AssetError>(HasSubstr("sheets.json: [0].name: is missing")));
}
} // namespace
} // namespace gw
