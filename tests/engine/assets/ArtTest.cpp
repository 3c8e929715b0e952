#include "engine/assets/Atlas.h"
#include "engine/core/AssetError.h"
#include "platform/TemporaryFolder.h"
#include "support/DrawingTest.h"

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
    Sprite::Get("flag").Point("keel");
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("kraken"), HasSubstr("keel")));
    EXPECT_THAT(frame.vertices, IsEmpty());
}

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
        const fs::path tool = fs::read_symlink("/proc/self/exe").replace_filename("bake-art");
        const std::string command = fmt::format("cd '{}' && '{}' art '{}' cache out 2>log",
                                                folder.Path().string(), tool.string(), FONT_FILE);
        return std::system(command.c_str()) == 0;
    }

    void Load() const { Atlas atlas(out); }

    TemporaryFolder folder;
    const fs::path out = folder.Path() / "out";
};

TEST_F(ArtBake, RedoesOnlyTheSheetsThatChanged)
{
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
    for (const auto &[attributes, body] : {std::pair{R"(viewBox="0 0 8 8")", "<g>"},
                                           {"", ""},
                                           {R"(viewBox="0 0 8 8" data-pivot="left")", ""},
                                           {R"(viewBox="0 0 8 8")", R"(<g data-point="tip" data-x="1"/>)"}})
    {
        Draw("wreck", attributes, body);
        EXPECT_FALSE(Bake()) << attributes << body;
        EXPECT_THAT(folder.Read("log"), HasSubstr("error: art/wreck.svg"));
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

    for (const char *manifest : {"[{", "[{}]", "[]"})
    {
        folder.Write("out/sheets.json", manifest);
        EXPECT_THAT([this] { Load(); }, failsOn("sheets.json"));
    }
}
} // namespace
} // namespace gw
