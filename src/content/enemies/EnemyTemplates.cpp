/*
 * Registers a template for each ordinary enemy at three levels, for each boss, and for their
 * shots. Nothing is built at that point: a template is a function that fills a root node when it
 * is run. The table of kinds picks the variations and the picture supplies the rest, since its
 * world size sets collider, wake, foam and health bar, and its named points place rotors, guns and
 * hangars. An enemy's root is never scaled here; the parts under it are enlarged instead.
 */
#include "content/enemies/EnemyTemplates.h"

#include "content/effects/Effects.h"
#include "content/sea/FlatSprites.h"
#include "content/widgets/Widgets.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Flashable.h"
#include "engine/render/TrailView.h"
#include "game/config/GameConfig.h"
#include "game/enemies/CastShadow.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyProjectile.h"
#include "game/enemies/HeavyCruiserShellProjectile.h"
#include "game/feedback/HitFlash.h"
#include "game/hud/HealthBar.h"
#include "game/run/DrawLayers.h"
#include "game/run/PhysicsLayers.h"

namespace gw
{
namespace
{
// Chooses the collider, the draw layers and the offset of the shadow; only a boat gets a wake and
// foam.
enum class Build
{
    Boat,
    Aircraft
};

// The name is the key in the config and part of the names of the pictures and the template, so it
// has to agree in all of them.
struct Kind
{
    const char *name;
    Build build;
    // The smallest are shown larger than they are, to be told apart from the battle camera's height.
    float enlarged = 1;
    // For those whose picture has hubs for rotors.
    const char *rotor = "enemies/rotor";

    // The prefix alone decides: "boss_carrier" is a boss and "burst_drone" is not.
    bool IsBoss() const { return std::string_view(name).starts_with("boss_"); }
};

// The registered templates keep references to these entries, so the table has to stay in static
// storage.
constexpr Kind kinds[] = {
    {"rammer", Build::Boat, 1.3f},
    {"gunboat", Build::Boat, 1.2f},
    {"torpedo_boat", Build::Boat, 1.2f},
    {"cruiser", Build::Boat},
    {"carrier", Build::Boat},
    {"drone", Build::Aircraft, 1.25f},
    {"burst_drone", Build::Aircraft, 1.25f},
    {"jet", Build::Aircraft, 1.15f},
    {"bomber", Build::Aircraft},
    {"boss_gunboat", Build::Boat},
    {"boss_torpedo", Build::Boat},
    {"boss_cruiser", Build::Boat},
    {"boss_carrier", Build::Boat},
    {"boss_gunship", Build::Aircraft, 1, "enemies/rotor_large"},
};

// A point of a picture, for a node that stands upright while the picture lies flat.
Vec3 OnWater(Vec3 picturePoint)
{
    // The picture's y becomes z: (1, 2, 0) turns into (1, 0, 2).
    return {picturePoint.x, 0, picturePoint.y};
}

void AddShadow(Node &root, const Kind &kind)
{
    const bool flies = kind.build == Build::Aircraft;
    SpriteView &shadow = AddFlatSprite(root, Sprite::Get("enemies/" + std::string(kind.name) + "_shadow"),
                                       flies ? sorting::shots : sorting::boats, -1);
    shadow.SetColor(palette::outline.WithAlpha(0.3f));
    // An aircraft's shadow is shrunk and lies farther off than a boat's, which makes it look high
    // up. A drone's scale is 1.25 * 0.85 = 1.0625.
    shadow.GetNode().SetLocalScale(kind.enlarged * (flies ? 0.85f : 1));
    shadow.GetNode().Add<CastShadow>(flies ? Vec3(0.8f, 0, -1.1f) : Vec3(0.15f, 0, -0.2f));
}

void AddRotors(Node &visual, const Kind &kind, Sprite picture)
{
    constexpr float turnSeconds = 0.22f;
    const std::vector<Vec3> hubs = picture.Points("rotor");
    if (hubs.empty())
        return;
    Animator &animator = visual.Add<Animator>();
    // Each lap ends at 360 degrees, where the rotor looks as it did at 0, so the loop has no jump.
    // The hubs are not multiplied by the enlargement, as the visual node above them already
    // carries it.
    Animator::State &hover = animator.AddState("Hover", turnSeconds).Looped();
    for (const Vec3 hub : hubs)
        hover.Turn(
            AddFlatSprite(visual, Sprite::Get(kind.rotor), sorting::aircraft, 1, OnWater(hub)).GetNode(),
            {0, 0, 360}, Curve::Linear({{0, 0}, {turnSeconds, 1}}));
    animator.Play("Hover");
}

// A wake while it is under way, and a ring of foam while it lies still.
void AddWater(EnemyController &enemy, Vec2 size)
{
    Node &root = enemy.GetNode();
    TrailView &wake = root.AddChild("Wake", {0, 0, -0.3f * size.y}).Add<TrailView>();
    wake.SetSorting(sorting::wake, 0);
    wake.stroke = {.sprite = Sprite::Get("fx/wake_strip"),
                   .colors = Gradient::FadeOut(colors::white.WithAlpha(0.75f)),
                   .widths = {{0, 0.7f}, {1, 1.3f}}};
    wake.width = 0.7f * size.x;
    wake.lifetime = 0.7f;
    wake.minPointDistance = 0.5f;
    enemy.trailRenderer = wake;

    const Sprite ring = Sprite::Get("enemies/foam_ring");
    Node &foam = AddFlatSprite(root, ring, sorting::wake, 1).GetNode();
    // The size already includes the enlargement. A hull 2 wide and a ring picture 2.5 wide give
    // 1.25 * 2 / 2.5 = 1.
    foam.SetLocalScale({1.25f * size / ring.WorldSize(), 1});
    enemy.waveShader = foam;
}

// Only a boss's is large enough for a number, and it lies over the damage numbers.
HealthBar &AddHealthBar(Node &root, const Kind &kind, Vec2 size)
{
    using namespace widget;
    // A boss's 280 points make 280 * 0.028125 = 7.875 units. Another enemy, 2 units wide, gets 160
    // points at 0.42 of that scale, or 1.89 units.
    constexpr float unitsPerPoint = 54.0f / 1920;
    const Vec2 barSize = kind.IsBoss() ? Vec2(280, 48) : Vec2(100 + 30 * size.x, 44);
    Node &sheet = root.AddChild("HealthBarHolder").AddChild("HealthBar");
    Canvas::AddToWorld(sheet, barSize, unitsPerPoint * (kind.IsBoss() ? 1 : 0.42f))
        .SetSorting(kind.IsBoss() ? sorting::guidance : sorting::interface, 0);
    sheet.SetLocalRotation(noRotation);
    sheet.SetLocalPosition({0, 0.45f * size.y - 0.6f, 0});
    sheet.SetActive(false);

    const Bar parts = ValueBar(sheet, Filling(), palette::danger);
    parts.text.GetNode().SetActive(kind.IsBoss());
    HealthBar &bar = sheet.Add<HealthBar>();
    bar._bufferImage = parts.buffer;
    bar._foregroundImage = parts.fill;
    bar._healthText = parts.text;
    bar._showMaxHealth = false;
    return bar;
}

// A boss is too large to swell with each shot, as the others do. A glow from under its hull does so instead.
Node &AddBossGlow(Node &root, const Kind &kind, Vec2 size)
{
    const Sprite picture = Sprite::Get("fx/glow");
    // The holder keeps a scale of 1 while its child carries the scale that fits the hull, so the
    // holder can swell without disturbing that fit.
    Node &holder = root.AddChild("Glow");
    SpriteView &glow = AddFlatSprite(holder, picture,
                                     kind.build == Build::Aircraft ? sorting::aircraft : sorting::boats, -2);
    glow.SetColor(Color::Hex(0xff5a2d));
    glow.GetNode().SetLocalScale({size / picture.WorldSize(), 1});
    return holder;
}

void BuildEnemy(Node &root, const Kind &kind, Sprite picture)
{
    const bool flies = kind.build == Build::Aircraft;
    // The collider takes the picture's own size, so the enlargement changes the looks and not the
    // target: for a picture 1 by 2, a boat's capsule gets 0.4 and 1.76 whatever the factor.
    const Vec2 body = picture.WorldSize();
    const Vec2 size = body * kind.enlarged;
    root.SetLayer(layers::enemy);
    root.Add<Collider>(flies ? Shape::Sphere(0.4f * std::min(body.x, body.y))
                             : Shape::Capsule(0.4f * body.x, 0.88f * body.y, Shape::Along::Z));

    EnemyController &enemy = root.Add<EnemyController>();
    // The level is not part of the key, so all the levels of a kind share one entry.
    enemy.config = GameConfig::Current().enemies.Find(kind.name);
    Node &visual = root.AddChild("Visual");
    visual.SetLocalScale(kind.enlarged);
    AddFlatSprite(visual, picture, flies ? sorting::aircraft : sorting::boats, 0).GetNode().Add<Flashable>();
    AddRotors(visual, kind, picture);
    enemy.VisualRoot = kind.IsBoss() ? AddBossGlow(root, kind, size) : visual;
    enemy._hitFlash = visual.Add<HitFlash>();
    // Under constant fire it must still be recognised.
    enemy._hitFlash->_flashMaxValue = kind.IsBoss() ? 0.2f : 0.6f;

    // Guns hang from the unscaled root, so their offsets are enlarged here to stay at the painted
    // muzzles: 1 unit ahead becomes 1.3 on a rammer.
    for (const Vec3 muzzle : picture.Points("muzzle"))
        enemy.Guns.emplace_back(root.AddChild("Gun", OnWater(muzzle) * kind.enlarged));
    for (const Vec3 hangar : picture.Points("hangar"))
        root.AddChild("EnemyBoat_Grid", OnWater(hangar));
    AddShadow(root, kind);
    if (!flies)
        AddWater(enemy, size);
    enemy.healthBar = AddHealthBar(root, kind, size);
}

// Larger than life, to be seen coming from the battle camera's height.
constexpr float shotScale = 1.4f;

// It stays behind at the gun.
void AddMuzzleFlash(Node &shot, float size)
{
    effect::Particles(shot, {.sprites = {Sprite::Get("fx/blast")},
                             .burst = 1,
                             .lifetime = 0.1f,
                             .size = size,
                             .sizeOverLife = {{0, 1}, {1, 0.4f}},
                             .angle = {0, 360}});
}

// Bullet, torpedo and plasma differ in their picture alone.
void BuildBullet(Node &root, Sprite picture)
{
    root.SetLayer(layers::enemyShot);
    root.SetLocalScale(shotScale);
    root.Add<SpriteView>(picture).SetSorting(sorting::shots, 1);
    root.Add<Body>();
    root.Add<Collider>(Shape::Sphere(0.2f), Collider::Kind::Trigger);
    root.Add<EnemyProjectile>();
    AddMuzzleFlash(root, 0.9f);
}

// Unlike a bullet, it gets no body, no collider and no enemyShot layer here.
void BuildShell(Node &root)
{
    root.SetLocalScale(shotScale);
    AddFlatSprite(root, Sprite::Get("enemies/shell"), sorting::shots, 1);
    root.Add<HeavyCruiserShellProjectile>();
    AddMuzzleFlash(root, 1.5f);
}
} // namespace

void AddEnemyTemplates()
{
    // A boss has one picture for all its levels.
    const std::vector<std::string> levels{"_1", "_2", "_3"}, onlyOne{""};
    // Nine ordinary kinds at three levels and five bosses make 32 templates.
    for (const Kind &kind : kinds)
        for (const std::string &level : kind.IsBoss() ? onlyOne : levels)
        {
            const std::string name = "enemies/" + std::string(kind.name) + level;
            // The name is copied, because the loop's string is gone by the time the template runs.
            // Template and picture share it, as in "enemies/drone_2".
            Templates::Add(name, [&kind, name](Node &root) { BuildEnemy(root, kind, Sprite::Get(name)); });
        }
    for (const std::string name : {"bullet", "torpedo", "plasma"})
        Templates::Add("enemy_shots/" + name,
                       [name](Node &root) { BuildBullet(root, Sprite::Get("enemies/" + name)); });
    Templates::Add("enemy_shots/shell", BuildShell);
}
} // namespace gw
