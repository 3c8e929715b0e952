/*
 * Draws sprites and painted pictures and text on an offscreen display, reads the frame back and
 * compares colours. A test sets up the scene, and the fixture's helpers step one frame before they
 * read it, so a lookup shows the scene as it stands at that moment. Screen points are divided by
 * four and shifted past the left bar to reach window pixels. Tests that need many pixels take them
 * from one snapshot.
 */
#include "engine/render/Material.h"
#include "engine/render/Painter.h"
#include "engine/render/TextLayout.h"
#include "platform/Letterbox.h"
#include "platform/OffscreenDisplay.h"
#include "support/DrawingTest.h"

namespace gw
{
namespace
{
using namespace testing;

// Compares red, green and blue, each within 3 to allow for rounding, and ignores alpha.
MATCHER_P(Looks, rgb, "")
{
    const Rgba8 wanted = ToBytes(Color::Hex(rgb));
    return std::equal(arg.begin(), arg.begin() + 3, wanted.begin(),
                      [](int a, int b) { return std::abs(a - b) <= 3; });
}

// The window is twice as wide as the screen, which it shows at a quarter of its size.
class Pixels : public DrawingTest
{
protected:
    // Between the bars 540 − 2 × 135 = 270 columns remain, which at a quarter of the size stand
    // for 1080 units across; the 480 rows stand for 1920.
    static constexpr int width = 540, height = 480, barWidth = 135;

    Pixels() { platform.display = &display; }

    Snapshot Shoot()
    {
        Step();
        return display.ReadBack();
    }
    // Steps a frame on each call. Screen point (100, 100) is read at window pixel (160, 25).
    Rgba8 At(Vec2 screenPoint) { return Shoot().At(barWidth + screenPoint.x / 4, screenPoint.y / 4); }
    Rgba8 At(float x, float z) { return At(ScreenPoint(x, z)); }

    std::vector<Rgba8> ScreenPixels()
    {
        const Snapshot shot = Shoot();
        std::vector<Rgba8> pixels;
        for (int y = 0; y < height; ++y)
            for (int x = barWidth; x < width - barWidth; ++x)
                pixels.push_back(shot.At(x, y));
        return pixels;
    }

    OffscreenDisplay display{width, height};
};

TEST_F(Pixels, ASpriteStandsUprightOnItsPivotBetweenTheBars)
{
    camera->background = colors::white;
    AddSprite("flag");
    // Blue belongs at the upper right: drawn upside down it would turn up at the next point, and
    // mirrored at the one after. White below z = 0 shows that the flag stands on its pivot.
    EXPECT_THAT(At(1.2f, 0.8f), Looks(0x0000ff));
    EXPECT_THAT(At(1.2f, 0.2f), Looks(0xff0000));
    EXPECT_THAT(At(-0.3f, 0.8f), Looks(0xff0000));
    EXPECT_THAT(At(0, -0.2f), Looks(0xffffff));
    // The last column of the left bar, where the white background must not spill over.
    EXPECT_THAT(Shoot().At(barWidth - 1, 0), Not(Looks(0xffffff)));
    EXPECT_EQ(Letterbox::In(width, height).ToScreen({barWidth, height}), Vec2(0, screenSize.y));
}

TEST_F(Pixels, EdgesHaveNoFringeAndTilesNoSeamAtAnyZoom)
{
    // Tiles, disc and background should all come out the same green, so a pixel of another colour
    // is a fringe or a seam.
    camera->background = Color::Hex(0x00ff00);
    AddSprite("tile", -0.5f);
    AddSprite("tile", 0.5f);
    AddSprite("disc").SetColor(colors::green);
    // Uneven sizes let the edges fall at different places between the pixels.
    for (const float size : {0.7f, 3.0f, 7.7f, 31.0f})
    {
        camera->SetSize(size);
        const auto strays =
            std::ranges::count_if(ScreenPixels(), [](Rgba8 pixel) { return pixel[0] > 2 || pixel[1] < 253; });
        EXPECT_EQ(strays, 0) << size;
    }
}

TEST_F(Pixels, TintFlashGlowAndShineShow)
{
    SpriteView &flag = AddSprite("flag");
    flag.GetNode().SetLocalScale(3);
    Material &material = flag.GetMaterial();
    // At three times the size this point lies in the red part of the flag, so green starts from 0
    // in the checks below.
    const auto middle = [this] { return At(1.5f, 1.2f); };

    material.SetColor(colors::white.WithAlpha(0.5f));
    // Half of red over a black background leaves 0x80.
    EXPECT_THAT(middle(), Looks(0x800000));
    material.SetColor(colors::white);

    material.SetColor("_HitEffectColor", colors::green);
    material.SetNumber("_HitEffectBlend", 0.5f);
    EXPECT_THAT(middle(), Looks(0x808000));
    material.SetNumber("_HitEffectBlend", 0);

    material.SetNumber("_Glow", 1);
    material.SetNumber("_ShineLocation", 0.5f);
    // The numbers alone change nothing: glow and shine need their keywords, which are switched on
    // one at a time below.
    EXPECT_THAT(middle(), Looks(0xff0000));
    for (const char *keyword : {"GLOW_ON", "SHINE_ON"})
    {
        material.SetKeyword(keyword, true);
        EXPECT_GT(middle()[1], 60) << keyword;
        material.SetKeyword(keyword, false);
    }

    camera->background = colors::green;
    flag.SetAdditive(true);
    // Red added to green gives yellow, where ordinary blending would have hidden the background.
    EXPECT_THAT(middle(), Looks(0xffff00));
}

TEST_F(Pixels, ASlicedBorderKeepsItsThickness)
{
    // Stretched to 800 by 400, the border must still be red 8 units in from the edge and have
    // ended by 28 units in.
    AddPainting([](Painter &painter) { painter.Sliced(Sprite::Get("frame"), {{100, 100}, {900, 500}}); });
    for (const Vec2 rim : {Vec2(108, 300), Vec2(892, 300), Vec2(500, 492)})
        EXPECT_THAT(At(rim), Looks(0xff0000));
    for (const Vec2 inside : {Vec2(128, 300), Vec2(872, 300), Vec2(500, 472)})
        EXPECT_THAT(At(inside), Looks(0x0000ff));
}

TEST_F(Pixels, AHugeLetterIsSharpAndOutlined)
{
    const TextLayout text("I", {.size = 800, .outlineColor = colors::red}, screenSize);
    AddPainting([&text](Painter &painter) { painter.Text(text, Vec2(0)); });
    const Snapshot shot = Shoot();
    std::vector<Rgba8> outward;
    // Walks right from the middle of the letter: white fill, red outline, then black. At most
    // three pixels may be a blend, which is what makes it sharp.
    for (int x = width / 2; x < width - barWidth; ++x)
        outward.push_back(shot.At(x, height / 2));

    EXPECT_THAT(outward.front(), Looks(0xffffff));
    EXPECT_THAT(outward, Contains(Looks(0xff0000)).Times(AllOf(Ge(18), Le(21))));
    EXPECT_THAT(outward, Contains(Not(AnyOf(Looks(0xffffff), Looks(0xff0000), Looks(0)))).Times(Le(3)));
}

// A half faded white letter with a red outline, on black: where it is filled it is plain grey, without its
// outline showing through, and the outline itself fades to half red.
TEST_F(Pixels, AFadingTextFadesAsOnePiece)
{
    camera->background = colors::black;
    const TextLayout text("E", {.size = 600, .outlineColor = colors::red}, screenSize);
    AddPainting([&text](Painter &painter) { painter.Text(text, Vec2(0), colors::white.WithAlpha(0.5f)); });
    const std::vector<Rgba8> pixels = ScreenPixels();
    // Half faded white has about 128 of green and the outline has none, so green tells the fill
    // from the outline.
    const auto filled = [](Rgba8 pixel) { return pixel[1] >= 120; };

    EXPECT_GT(std::ranges::count_if(pixels, filled), 500);
    // Red showing through the fill would lift its red above the other two channels and fail here.
    EXPECT_THAT(pixels, Each(AnyOf(Not(Truly(filled)), Looks(0x808080))));
    EXPECT_THAT(pixels, Contains(Looks(0x800000)).Times(Gt(500)));
}

// Fading text goes out on corners of its own, between pictures that keep theirs.
TEST_F(Pixels, PicturesAroundFadingTextShowAsTheyWould)
{
    camera->background = colors::black;
    const TextLayout text("E", {.size = 400, .outlineColor = colors::red}, {500, 500});
    AddPainting([&text](Painter &painter) {
        painter.Picture({}, {{0, 0}, {200, 200}}, {.color = colors::green});
        // The text's box spans 250 to 750, clear of the pictures that end at 200 and start at 800.
        painter.Text(text, Vec2(250, 0), colors::white.WithAlpha(0.5f));
        painter.Picture({}, {{800, 0}, {1000, 200}}, {.color = Color::Hex(0x0000ff)});
    });
    EXPECT_THAT(At(Vec2(100, 100)), Looks(0x00ff00));
    EXPECT_THAT(At(Vec2(900, 100)), Looks(0x0000ff));
    const std::vector<Rgba8> pixels = ScreenPixels();
    EXPECT_THAT(pixels, Contains(Looks(0x808080)).Times(Gt(200)));
    EXPECT_THAT(pixels, Contains(Looks(0x800000)).Times(Gt(100)));
}

// Its own draw call keeps fading text in its place: over the picture painted before it, under the one after.
TEST_F(Pixels, FadingTextLiesBetweenThePicturesBeforeAndAfterIt)
{
    const TextLayout text("E", {.size = 400, .outlineColor = colors::red}, {500, 500});
    const Area over{{0, 0}, {1080, 200}};
    AddPainting([&](Painter &painter) {
        painter.Picture({}, {{0, 0}, screenSize}, {.color = colors::green});
        painter.Text(text, Vec2(250, 0), colors::white.WithAlpha(0.5f));
        painter.Picture({}, over, {.color = Color::Hex(0x0000ff)});
    });
    const Snapshot shot = Shoot();
    std::vector<Rgba8> below, above;
    // The blue picture ends at screen height 200, which is window row 50, so the first 50 rows
    // must be plain blue.
    for (int y = 0; y < height; ++y)
        for (int x = barWidth; x < width - barWidth; ++x)
            (y < over.max.y / 4 ? below : above).push_back(shot.At(x, y));

    EXPECT_THAT(below, Each(Looks(0x0000ff)));
    // Half white over green gives 0x80ff80, and half red over green gives 0x808000.
    EXPECT_THAT(above, Contains(Looks(0x80ff80)).Times(Gt(200)));
    EXPECT_THAT(above, Contains(Looks(0x808000)).Times(Gt(100)));
}

TEST_F(Pixels, ASheetIsInMemoryOnlyWhileItIsNeeded)
{
    SpriteView &view = AddSprite("tile");
    Step();
    EXPECT_EQ(display.SheetsLoaded(), 1);
    view.SetSprite(Sprite::Get("disc"));
    EXPECT_THAT(At(0, 0), Looks(0xffffff));
    // One sheet came and one went: the tile's is dropped once no view shows it.
    EXPECT_EQ(display.SheetsLoaded(), 1);

    view.SetEnabled(false);
    // Waits over several steps, as the last sheet need not go in the very frame that stops using
    // it.
    EXPECT_TRUE(StepUntil([this] { return display.SheetsLoaded() == 0; }));
}
} // namespace
} // namespace gw
