/*
 * Checks what the renderer hands to the display by reading the recorded frame: its vertices, its
 * batches and the area they cover. Most tests add sprites, paintings or views, step once and then
 * work back from corner positions and counts to what was drawn. Camera projection, bounds and
 * materials are checked directly on their objects.
 */
#include "engine/render/DebugLines.h"
#include "engine/render/LineView.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TrailView.h"
#include "support/DrawingTest.h"

namespace gw
{
namespace
{
using namespace testing;

class Rendering : public DrawingTest
{
protected:
    // The world x of each disc, back to front.
    std::vector<int> PaintOrder() const
    {
        // A picture has four corners, so every fourth vertex starts a new one. A disc at x 3 has
        // its first corner at 2.5, 300 pixels right of where a disc at 0 starts, and so yields 3.
        std::vector<int> order;
        for (std::size_t i = 0; i < frame.vertices.size(); i += 4)
            order.push_back(std::lround((frame.vertices[i].x - ScreenPoint(-0.5f, 0).x) / 100));
        return order;
    }
};

class Lookout final : public Component
{
public:
    int departures = 0;

protected:
    void OnLeftView() override { ++departures; }
};

TEST_F(Rendering, TheCameraProjectsBothWays)
{
    camera->GetNode().SetPosition({1, 30, -22});
    camera->SetSize(24);
    // The size is half the visible height, so 48 units fill 1920 pixels, 40 to the unit. A point 2
    // right of and 12 above the middle lands at 540 + 80 and 960 + 480. The third value is the
    // distance below the camera.
    EXPECT_THAT(camera->WorldToScreen({3, 5, -10}), IsNear({620, 1440, 25}));
    // A point behind the camera is still projected, with a negative depth.
    EXPECT_THAT(camera->WorldToViewport({1, 31, 2}), IsNear({0.5f, 1, -1}));
    EXPECT_THAT(camera->ScreenToWorld({620, 1440}, 25), IsNear({3, 5, -10}));
    EXPECT_THAT(camera->RayThrough({620, 1440}).origin, IsNear({3, 30, -10}));

    camera->SetEnabled(false);
    EXPECT_FALSE(Camera::Main());
}

TEST_F(Rendering, BoundsFollowPivotTurnAndScale)
{
    SpriteView &flag = AddSprite("flag", 10, 0);
    flag.GetNode().SetRotation(Euler(90, 90, 0));
    flag.GetNode().SetLocalScale(2);
    // The flag's pivot is not at its centre: with the scale of 2 taken out, it reaches 0.5 to one
    // side and 1.5 to the other.
    EXPECT_THAT(flag.WorldBounds().min, IsNear({10, 0, -3}));
    EXPECT_THAT(flag.WorldBounds().max, IsNear({12, 0, 1}));
}

TEST_F(Rendering, SortsByLayerThenOrderThenCreationWithTheScreenLast)
{
    // Painted on the screen and added first, yet it must come last. Its left edge at 4.5 makes it
    // count as 5.
    AddPainting([](Painter &painter) { painter.Picture({}, {ScreenPoint(4.5f, 0), ScreenPoint(5, 1)}); });
    AddSprite("disc", 4).SetSorting("Unlisted", -9);
    AddSprite("disc", 3).SetOrder(1);
    SpriteView &older = AddSprite("disc", 1);
    AddSprite("disc", 2);
    AddSprite("disc", 0).SetSorting("Sea", 9);
    AddSprite("disc", -1).GetNode().SetActive(false);
    AddSprite("disc", 40);
    // Layers are ordered after the sprites chose theirs. "Sea" comes first in spite of its order
    // of 9, and the unlisted layer comes after the listed ones in spite of its -9.
    SortingLayers::Define({"Sea", "Default"});
    // Switching a view off and on must not make it newer than the disc created after it.
    older.SetEnabled(false);
    older.SetEnabled(true);
    Step();
    // The inactive disc and the one at 40, outside the view, are left out.
    EXPECT_THAT(PaintOrder(), ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_THAT(frame.batches, SizeIs(1));

    older.GetNode().Destroy();
    Step(2);
    EXPECT_THAT(PaintOrder(), ElementsAre(0, 2, 3, 4, 5));
}

TEST_F(Rendering, LeavingTheViewIsReportedOnceEvenWithoutADisplay)
{
    platform.display = nullptr;
    SpriteView &disc = AddSprite("disc", 0, 20);
    const Lookout &lookout = disc.GetNode().Add<Lookout>();
    disc.ReportLeavingView();
    // The disc starts out of view, which is no departure. The view ends 9.6 below the middle: at
    // -10 the disc's upper edge is at -9.5 and still shows, at -10.2 it is at -9.7 and gone.
    // Staying away adds nothing.
    for (const auto &[z, departures] : {std::pair{20.0f, 0}, {0, 0}, {-10, 0}, {-10.2f, 1}, {-20, 1}})
    {
        disc.GetNode().SetPosition({0, 0, z});
        Step();
        EXPECT_EQ(lookout.departures, departures) << z;
    }
}

TEST_F(Rendering, NestedClipsCutWithoutCostingADrawCall)
{
    AddPainting([](Painter &painter) {
        painter.PushClip({{100, 100}, {300, 300}});
        // Clips intersect, leaving 200 to 300 across and 100 to 250 up for the first picture.
        painter.PushClip({{200, 0}, {900, 250}});
        painter.Sliced(Sprite::Get("frame"), {{0, 0}, {1000, 1000}});
        painter.PopClip();
        painter.Picture(Sprite::Get("disc"), {{250, 250}, {800, 800}});
        painter.PopClip();
    });
    Step();
    EXPECT_THAT(Vec3(PaintedArea().min, 0), IsNear({200, 100, 0}));
    // The 300 in y comes from the second picture, which only the outer clip cuts; had the inner
    // one stayed, it would be 250.
    EXPECT_THAT(Vec3(PaintedArea().max, 0), IsNear({300, 300, 0}));
    EXPECT_THAT(frame.batches, SizeIs(1));
}

// Opaque outlined text between pictures goes out with them in one draw call, on corners no larger than
// theirs.
TEST_F(Rendering, OpaqueTextSharesTheDrawCallAndTheCornersOfPictures)
{
    const TextLayout text("Ahoy", {}, {400, 100});
    AddPainting([&text](Painter &painter) {
        painter.Picture(Sprite::Get("disc"), {{0, 0}, {100, 100}});
        painter.Text(text, Vec2(100, 0));
        painter.Picture({}, {{500, 0}, {600, 100}});
    });
    Step();
    EXPECT_THAT(frame.batches, SizeIs(1));
    // Two pictures of four corners each, and four letters drawn twice, as outline and as fill.
    EXPECT_THAT(frame.vertices, SizeIs(2 * 4 + 2 * 4 * 4));
    EXPECT_EQ(sizeof(frame.vertices.front()), 32u);
}

// Only under a see-through fill does an outline need to know its fill. Then the text's letters go out as
// outline corners in a draw call of their own, and the pictures around keep theirs.
TEST_F(Rendering, OnlyOutlinesUnderASeeThroughFillCarryTheirFill)
{
    struct Case
    {
        std::string_view text;
        float outline;
        Color color;
        float opacity;
        // Of the first letter; none when the text needs no outline corners.
        std::optional<float> fillAlpha;
    };
    const Color half = colors::white.WithAlpha(0.5f);
    // The fill can become see-through by its own colour, by the painter's opacity or by a tag on
    // one letter, where hex 80 is 128 of 255. Without an outline, a see-through fill needs nothing
    // special.
    const std::vector<Case> cases = {
        {"Ahoy", 0.1f, half, 1, 0.5f},
        {"Ahoy", 0.1f, colors::white, 0.25f, 0.25f},
        {"<color=#ffffff80>A</color>hoy", 0.1f, colors::white, 1, 128 / 255.0f},
        {"Ahoy", 0, half, 1, std::nullopt},
    };
    // The painting is added once and reads the case through this pointer, so it must be moved on
    // before each step.
    const Case *current = &cases.front();
    AddPainting([&current](Painter &painter) {
        const TextLayout text(current->text, {.outline = current->outline}, {400, 100});
        painter.Picture({}, {{0, 0}, {100, 100}});
        painter.SetOpacity(current->opacity);
        painter.Text(text, Vec2(100, 0), current->color);
        painter.SetOpacity(1);
        painter.Picture({}, {{500, 0}, {600, 100}});
    });
    for (const Case &each : cases)
    {
        current = &each;
        Step();
        std::vector<Shading> shadings;
        for (const Batch &batch : frame.batches)
            shadings.push_back(batch.shading);
        if (!each.fillAlpha)
        {
            EXPECT_THAT(shadings, ElementsAre(Shading::Blended)) << each.text;
            EXPECT_THAT(frame.outlineVertices, IsEmpty()) << each.text;
            continue;
        }
        EXPECT_THAT(shadings, ElementsAre(Shading::Blended, Shading::Outline, Shading::Blended)) << each.text;
        EXPECT_THAT(frame.vertices, SizeIs(2 * 4)) << each.text;
        ASSERT_THAT(frame.outlineVertices, SizeIs(2 * 4 * 4)) << each.text;
        // The outlines come first; the fills after them know no fill of their own.
        EXPECT_GT(frame.outlineVertices.front().fillEdge, 0) << each.text;
        EXPECT_NEAR(frame.outlineVertices.front().fillAlpha, *each.fillAlpha, 1e-4f) << each.text;
        EXPECT_EQ(frame.outlineVertices.back().fillEdge, 0) << each.text;
    }
}

TEST_F(Rendering, ATrailReachesBackForItsLifetimeAndThenRunsOut)
{
    Node &boat = Node::Create("Boat");
    TrailView &trail = boat.Add<TrailView>();
    trail.lifetime = 0.5f;
    for (int i = 0; i < 60; ++i)
    {
        boat.Translate({0, 0, 4 * platform.frameSeconds});
        Step();
    }
    // At 4 units a second the boat reaches z 4 after 60 frames, and half a second of trail goes
    // back to 2.
    EXPECT_NEAR(PaintedArea().min.y, ScreenPoint(0, 2).y, 1);
    EXPECT_NEAR(PaintedArea().max.y, ScreenPoint(0, 4).y, 1);
    EXPECT_NEAR(PaintedArea().Size().x, 100, 1);

    trail.SetEmitting(false);
    // Longer than the lifetime of 0.5 s, so the last piece laid down has expired too.
    StepSeconds(0.6f);
    EXPECT_THAT(frame.vertices, IsEmpty());
}

TEST_F(Rendering, ALineWithoutLengthOrASpriteWithoutScaleDrawsNoGarbage)
{
    Node::Create("Line").Add<LineView>().SetPointCount(5);
    AddSprite("disc").GetNode().SetLocalScale(0);
    Step();
    for (const Vertex &vertex : frame.vertices)
        EXPECT_EQ(Vec2(vertex.x, vertex.y), ScreenPoint(0, 0));
}

TEST_F(Rendering, AMaterialIsItsOwnTweenTargetAndIgnoresWhatItLacks)
{
    SpriteView &disc = AddSprite("disc");
    tween::Fade(disc, 0, 1);
    tween::Number(disc.GetMaterial(), "_HitEffectBlend", 1, 1);
    // Kills the fade before it has moved anything, but not the tween on the disc's material, which
    // is a target of its own.
    tween::KillAll(disc);
    StepSeconds(1.1f);
    EXPECT_EQ(disc.GetColor().a, 1);
    EXPECT_EQ(disc.GetMaterial().Number("_HitEffectBlend"), 1);

    Material plain({"_Color"});
    // The material was made without this property, so the write has no effect and reading it gives
    // white.
    plain.SetColor("_HitEffectColor", colors::red);
    EXPECT_FALSE(plain.Has("_HitEffectColor") || plain.Has("_Unheard"));
    EXPECT_EQ(plain.GetColor("_HitEffectColor"), colors::white);
}

TEST_F(Rendering, DebugLinesShowOnlyOnRequestAndExpire)
{
    DebugLines::Add(Vec3(0), axis::right, colors::grey, 1);
    DebugLines::SetShown(true);
    DebugLines::Add(Vec3(0), axis::forward, colors::grey, 1);
    Step();
    // One line is four corners, so the line added before showing was switched on has been dropped,
    // not kept for later.
    EXPECT_THAT(frame.vertices, SizeIs(4));
    StepSeconds(1.1f);
    EXPECT_THAT(frame.vertices, IsEmpty());
}
} // namespace
} // namespace gw
