/*
 * Registers the projectiles and their bursts as templates. Six ordinary shots share one builder
 * and differ by their row in a table; the laser's arc and the ship missile have builders of their
 * own. Builders fetch the effects they need by name when they run, so those must be registered by
 * then, though not before the shots.
 */
#include "content/weapons/WeaponParts.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineView.h"
#include "engine/render/Material.h"
#include "engine/render/TrailView.h"
#include "game/run/DrawLayers.h"
#include "game/run/PhysicsLayers.h"
#include "game/weapons/ElectricArcEffect.h"
#include "game/weapons/ItemProjectile.h"
#include "game/weapons/MissileProjectile.h"

namespace gw::weapon
{
namespace
{
struct Shot
{
    const char *name;
    const char *sprite;
    float spriteScale;
    float speed;
    // Degrees a second; a fast shot must turn fast, or it circles a boat that is close by.
    float turnRate;
    // The trigger sphere's radius. It is not multiplied by spriteScale, which applies to the
    // picture alone.
    float radius;
    float trailWidth;
    float trailSeconds;
    Color trailColor;
};

constexpr Color smoke = Color::Hex(0xf2fbff, 0.7f);
constexpr Color fire = Color::Hex(0xffe08a, 0.8f);

// Speed divided by turn rate in radians gives the tightest circle a shot can fly. For the machine
// gun that is 32 / 18.85, about 1.7 units, and for the sniper 55 / 25.1, about 2.2. Raising a
// speed without its turn rate widens that circle.
constexpr Shot shots[] = {
    {"shots/machine_gun", "shots/tracer", 1.4f, 32, 1080, 0.2f, 0.3f, 0.08f, fire},
    {"shots/cannon", "shots/cannon_ball", 1.15f, 24, 720, 0.3f, 0.45f, 0.14f, smoke},
    {"shots/big_cannon", "shots/big_shell", 1.15f, 20, 540, 0.35f, 0.65f, 0.22f, fire},
    {"shots/sniper", "shots/sniper_round", 1.4f, 55, 1440, 0.2f, 0.55f, 0.3f, colors::white},
    {"shots/helicopter", "shots/helicopter_rocket", 1.2f, 26, 900, 0.25f, 0.25f, 0.14f, smoke},
    {"shots/fighter_jet", "shots/jet_missile", 1, 3, 360, 0.25f, 0.4f, 0.3f, smoke},
};

void AddTrail(Node &node, float width, float seconds, Color color)
{
    TrailView &trail = node.Add<TrailView>();
    trail.SetSorting(sorting::shots, 0);
    trail.stroke = {.sprite = Sprite::Get("fx/trail_strip"),
                    .colors = Gradient::FadeOut(color),
                    .widths = {{0, 1}, {1, 0.2f}}};
    trail.width = width;
    trail.lifetime = seconds;
    // Points are laid by distance, so a fast shot does not flood its trail: at 32 units a second
    // for 0.08 seconds the trail is 2.56 units long, or about four points.
    trail.minPointDistance = 0.6f;
}

void BuildShot(Node &root, const Shot &shot)
{
    root.SetLayer(layers::playerShot);
    // The picture has its own node so that its scale leaves the collider and the trail on the root
    // untouched.
    Node &picture = root.AddChild("Picture");
    picture.SetLocalScale(shot.spriteScale);
    picture.Add<SpriteView>(Sprite::Get(shot.sprite)).SetSorting(sorting::shots, 1);
    AddTrail(root, shot.trailWidth, shot.trailSeconds, shot.trailColor);
    root.Add<Body>();
    root.Add<Collider>(Shape::Sphere(shot.radius), Collider::Kind::Trigger);
    ItemProjectile &projectile = root.Add<ItemProjectile>();
    projectile.speed = shot.speed;
    projectile.turnRateDeg = shot.turnRate;
    projectile.hitEffect = Templates::Get("effects/hit");
}

// The line gets its look here but no end points; those have to be set once the arc is in use.
void BuildArc(Node &root)
{
    LineView &line = root.Add<LineView>();
    line.SetSorting(sorting::effects, 0);
    line.stroke.sprite = Sprite::Get("shots/arc");
    // Beads along its length make a straight line crackle.
    line.stroke.widths = {{0, 0.5f},     {0.12f, 1},    {0.25f, 0.55f}, {0.42f, 1.1f},
                          {0.55f, 0.5f}, {0.7f, 0.95f}, {0.83f, 0.6f},  {1, 1.2f}};
    line.SetWidth(1.6f);
    line.GetMaterial().SetColor(Color::Hex(0xe4faff));
    ElectricArcEffect &arc = root.Add<ElectricArcEffect>();
    arc.jaggedness = 0.4f;
    arc.fadeTime = 0.8f;
}

// It is launched at a fifth of its size.
void BuildShipMissile(Node &root)
{
    // A fifth of 5 is 1, so the missile leaves at the sprite's own size. Unlike the table's shots,
    // it is given no Body, Collider or layer here.
    root.SetLocalScale(5);
    root.Add<SpriteView>(Sprite::Get("shots/ship_missile")).SetSorting(sorting::aircraft, 0);
    AddTrail(root, 0.7f, 0.5f, smoke);
    root.Add<MissileProjectile>().aoeParticleEffect = Templates::Get("effects/shell_burst");
}
} // namespace

void AddShotTemplates()
{
    // The reference points into the static table, so it remains valid whenever the builder runs. A
    // table local to this function would not do.
    for (const Shot &shot : shots)
        Templates::Add(shot.name, [&shot](Node &root) { BuildShot(root, shot); });
    Templates::Add("shots/laser", BuildArc);
    Templates::Add("shots/ship_missile", BuildShipMissile);
    // The three bursts are the same explosion and differ in the number passed.
    Templates::Add("effects/shell_burst", [](Node &root) { effect::Explosion(root, 3); });
    Templates::Add("effects/missile_burst", [](Node &root) { effect::Explosion(root, 2.2f); });
    Templates::Add("effects/drone_hit", [](Node &root) { effect::Explosion(root, 1.7f); });
}
} // namespace gw::weapon
