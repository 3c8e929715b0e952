#include "content/sea/Seas.h"

#include "content/sea/FlatSprites.h"
#include "engine/assets/Atlas.h"
#include "engine/core/AssetError.h"
#include "engine/core/Random.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Template.h"
#include "game/run/DrawLayers.h"
#include "game/sea/CubicPattern.h"
#include "game/sea/Island.h"
#include "game/sea/Port.h"
#include "game/sea/SceneryFade.h"
#include "game/sea/Wavelets.h"

#include <fmt/core.h>

namespace gw
{
namespace
{
constexpr std::string_view seas[] = {"tropical", "arctic", "volcanic"};
constexpr int islandsPerSea = 3;
constexpr int portsPerSea = 2;

// From bottom to top, in the sea's layer and in the scenery's.
enum SeaOrder
{
    water,
    sunken,
    crests,
    afloat
};
enum SceneryOrder
{
    islandLand,
    islandSurf,
    harbour
};

// The water that the battle camera sees, with a margin.
constexpr float seaHalfWidth = 20;
constexpr float seaBottom = -50;
constexpr float seaLength = 60;

Sprite Art(std::string_view sea, std::string_view name)
{
    return Sprite::Get(fmt::format("seas/{}/{}", sea, name));
}

// A flat strip that scrolls. Its x and y are the world's x and z at the start.
Node &AddStrip(Node &parent, std::string name, float repeatLength)
{
    Node &strip = parent.AddChild(std::move(name));
    strip.SetLocalRotation(Euler(90, 0, 0));
    strip.Add<CubicPattern>().segmentLength = repeatLength;
    return strip;
}

void AddWater(Node &root, std::string_view sea)
{
    constexpr float repeatLength = 40;
    // Neighbours overlap by a hair, so that no seam opens between them.
    constexpr float overlap = 1.002f;
    Node &strip = AddStrip(root, "Water", repeatLength);
    const Area extent{{-seaHalfWidth, seaBottom}, {seaHalfWidth, seaBottom + seaLength + repeatLength}};

    // The water is drawn whole under every frame, so the count of its tiles is bounded: a tile of this side,
    // a fifth of the one the game ships, makes a thousand, twenty-five times the forty that it has, where one
    // of a hundredth of a unit would make forty million. A missing picture has no size at all.
    constexpr float smallestTile = 2;
    const Sprite tile = Art(sea, "water");
    const float side = tile.WorldSize().x;
    if (!(side >= smallestTile))
        throw AssetError(
            Atlas::Current().File(),
            fmt::format("seas/{}/water.size: must be at least {} art units across to tile the sea", sea,
                        smallestTile * artUnitsPerWorldUnit));
    for (float x = extent.min.x + side / 2; x < extent.max.x; x += side)
        for (float y = extent.min.y + side / 2; y < extent.max.y; y += side)
            AddSprite(strip, tile, sorting::sea, water, {x, y, 0}).GetNode().SetLocalScale(overlap);

    Wavelets &wavelets = strip.AddChild("Wavelets").Add<Wavelets>();
    wavelets.SetSorting(sorting::sea, crests);
    wavelets.sprites = {Art(sea, "wavelet_1"), Art(sea, "wavelet_2"), Art(sea, "wavelet_3"),
                        Art(sea, "glint")};
    wavelets.extent = extent;
    wavelets.repeatLength = repeatLength;
}

// Reefs, rocks, buoys and wrecks, on alternate sides. What is afloat keeps clear of the ship's course.
void AddDecor(Node &root, std::string_view sea)
{
    constexpr int kinds[] = {1, 3, 2, 5, 1, 4, 6, 2, 3, 1, 2, 4, 5, 1, 6, 2, 4, 1, 3, 2};
    constexpr int lastSunkenKind = 2;
    constexpr float spacing = 5;
    constexpr float repeatLength = spacing * std::size(kinds);
    Node &strip = AddStrip(root, "Decor", repeatLength);

    Generator layout(sea.front());
    for (int i = 0; i < std::ssize(kinds); ++i)
    {
        const bool isSunken = kinds[i] <= lastSunkenKind;
        const Sprite sprite = Art(sea, fmt::format("decor_{}", kinds[i]));
        const float x = (i % 2 ? -1 : 1) * (isSunken ? layout.Between(5, 13) : layout.Between(8.5f, 14));
        const float scale = isSunken ? layout.Between(1.4f, 2) : layout.Between(1.1f, 1.5f);
        const Quat turn = Euler(0, 0, layout.Between(-35, 35));

        const float first = seaBottom - spacing + spacing * float(i) + layout.Between(0, spacing / 2);
        for (float y = first; y < seaBottom + seaLength + repeatLength; y += repeatLength)
        {
            Node &piece =
                AddSprite(strip, sprite, sorting::sea, isSunken ? sunken : afloat, {x, y, 0}).GetNode();
            piece.SetLocalScale(scale);
            piece.SetLocalRotation(turn);
        }
    }
}

void BuildIsland(Node &root, std::string_view sea, int number)
{
    SpriteView &land =
        AddSprite(root, Art(sea, fmt::format("island_{}", number)), sorting::scenery, islandLand);
    SpriteView &surf =
        AddSprite(root, Art(sea, fmt::format("island_{}_surf", number)), sorting::scenery, islandSurf);
    root.Add<Island>().rend = land;

    // It drifts on while the ship is moored and the water stands still, which nobody should see.
    root.Add<SceneryFade>(CubicPattern::ShouldScroll);

    constexpr float breath = 2.4f;
    Animator &animator = surf.GetNode().Add<Animator>();
    const auto alpha = animator.AddValue(surf, 0, [&surf](float value) { surf.SetAlpha(value); });
    animator.AddState("WaveAnimation", breath)
        .Looped()
        .Grow(surf.GetNode(), Vec3(0.07f), {{0, 0.7f}, {breath / 2, -0.3f}, {breath, 0.7f}})
        .Drive(alpha, {{0, 0.4f}, {breath / 2, 1}, {breath, 0.4f}});
}

void BuildPort(Node &root, std::string_view sea, int number)
{
    // After a short wave the last port is still astern, and makes way for this one.
    root.Add<SceneryFade>([&port = root.Add<Port>()] { return Port::Active() == &port; });

    // A port appears within the view, so its coast closes in from beyond the screen's left edge.
    Node &coast = root.AddChild("Coast", {-12, 0, 0});
    tween::LocalMoveX(coast, 0, 1.1f).Eased(Ease::OutCubic);
    for (const std::string_view part : {"land", "quay"})
        AddFlatSprite(coast, Art(sea, fmt::format("port_{}_{}", number, part)), sorting::scenery, harbour);
}
} // namespace

void AddSeaTemplates()
{
    for (const std::string_view sea : seas)
    {
        for (int n = 1; n <= islandsPerSea; ++n)
            Templates::Add(fmt::format("islands/{}_{}", sea, n),
                           [=](Node &root) { BuildIsland(root, sea, n); });
        for (int n = 1; n <= portsPerSea; ++n)
            Templates::Add(fmt::format("ports/{}_{}", sea, n), [=](Node &root) { BuildPort(root, sea, n); });
    }
}

Node &BuildSea(std::string_view sea)
{
    Node &root = Node::Create(fmt::format("Sea ({})", sea));
    AddWater(root, sea);
    AddDecor(root, sea);
    return root;
}
} // namespace gw
