#include "content/weapons/WeaponParts.h"

namespace gw::weapon
{
namespace
{
constexpr Color ember = Color::Hex(0xffd95a);
constexpr Color spark = Color::Hex(0x9ff3ff);

// How a gun looks as it fires.
struct Discharge
{
    const char *state;
    // When in that state the shot leaves, and how long the barrel then takes to run out again.
    float firesAt;
    float recovery;
    float recoil;
    float flashSize;
    // Puffs that come with the flash.
    int smoke = 0;
};

ParticleSettings Flash(float size)
{
    return {.sprites = {Sprite::Get("fx/muzzle_flash")},
            .burst = 1,
            .lifetime = 0.12f,
            .size = size,
            .sizeOverLife = {{0, 1}, {0.4f, 1.1f}, {1, 0.3f}},
            .angle = {-6, 6},
            .followsNode = true};
}

ParticleSettings Sparks(float size, Color color)
{
    return {.sprites = {Sprite::Get("fx/spark")},
            .burst = 4,
            .lifetime = {0.12f, 0.2f},
            .arc = 70,
            .speed = {9 * size, 15 * size},
            .drag = 6,
            .size = 0.16f * size,
            .colorOverLife = Gradient::FadeOut(color, 0.5f),
            .facesMotion = true};
}

ParticleSettings GunSmoke(int puffs, float size)
{
    return {.sprites = SmokePuffs(),
            .burst = puffs,
            .lifetime = {0.3f, 0.5f},
            .arc = 110,
            .speed = {2 * size, 6 * size},
            .drag = 5,
            .size = {0.5f * size, 0.8f * size},
            .sizeOverLife = {{0, 0.4f}, {0.35f, 1}, {1, 0.5f}},
            .colorOverLife = Gradient::FadeOut(colors::white.WithAlpha(0.9f), 0.4f),
            .angle = {0, 360},
            .spin = {-90, 90}};
}

// Marks the barrel's muzzles on `gun`, which does not recoil, and gives the first of them.
Node &AddMuzzles(Node &gun, Sprite barrel)
{
    const int first = gun.ChildCount();
    for (const Vec3 point : barrel.Points("muzzle"))
        gun.AddChild("BulletSpawnTransform", point);
    return gun.Child(first);
}

// The blast is a node that the animation switches on at the moment of the shot. The game plays an item's
// active particles when it is offered and when a battle begins, and no gun should seem to fire then.
Node &AddBlast(Node &gun, Sprite barrel, const Discharge &discharge)
{
    Node &blast = gun.AddChild("Blast");
    blast.SetActive(false);
    for (const Vec3 muzzle : barrel.Points("muzzle"))
    {
        if (discharge.smoke > 0)
            Particles(blast, GunSmoke(discharge.smoke, discharge.flashSize * 0.8f), muzzle);
        Particles(blast, Sparks(discharge.flashSize, ember), muzzle, 1);
        Particles(blast, Flash(discharge.flashSize), muzzle, 2);
    }
    return blast;
}

// The barrel swells through the windup, slams back with the shot and jolts the gun, and runs out again.
void AddBarrel(Node &visual, Node &gun, Sprite art, const Discharge &discharge)
{
    Node &barrel = Part(gun, art, Tier::Barrel).GetNode();
    Node &blast = AddBlast(gun, art, discharge);
    Animator &animator = visual.Add<Animator>();
    const auto blasting = animator.AddValue(blast, 0, [&blast](float on) { blast.SetActive(on > 0.5f); });

    constexpr float instant = 0.01f, kickTime = 0.04f;
    const float shot = discharge.firesAt, kicked = shot + kickTime, end = shot + discharge.recovery;
    const Curve kick{{shot, 0}, {kicked, 1}, {end, 0}};
    animator.AddState(discharge.state, end + instant)
        .Grow(barrel, {0.22f, -0.08f, 0}, {{0, 0}, {shot, 1}, {kicked, -0.3f}, {end, 0}})
        .Move(barrel, {0, -discharge.recoil, 0}, kick)
        .Grow(gun, {0.12f, -0.06f, 0}, kick)
        .Drive(blasting, {{shot, 0}, {shot + instant, 1}, {end, 1}, {end + instant, 0}});
}

// A base that stays put, and on it the node that the game turns.
Node &AddTurret(Node &visual, Sprite base)
{
    Part(visual, base, Tier::Base);
    return visual.AddChild("RotateableBodies", base.Point("mount")).AddChild("Turret");
}

// A gun that turns as a whole, carriage and all.
Node &AddCarriage(Node &visual, Sprite base)
{
    Node &carriage = visual.AddChild("Carriage");
    Part(carriage, base, Tier::Base);
    return carriage;
}

ParticleSettings Casings()
{
    return {.sprites = {Sprite::Get("fx/confetti_1")},
            .burst = 2,
            .lifetime = {0.25f, 0.35f},
            .direction = 100,
            .arc = 50,
            .speed = {4, 7},
            .drag = 4,
            .size = 0.2f,
            .colorOverLife = Gradient::FadeOut(ember, 0.7f),
            .spin = {-700, 700}};
}

// A ball of light that gathers at the muzzle until the arc leaves.
void AddCharge(Node &visual, Node &turret, Node &muzzle)
{
    SpriteView &halo = Part(muzzle, Sprite::Get("fx/glow"), Tier::Glow);
    halo.SetColor(spark);
    halo.SetAdditive(true);
    halo.GetNode().SetLocalScale(2.4f);
    Node &core = Part(muzzle, Sprite::Get("fx/twinkle"), Tier::Glow).GetNode();
    muzzle.SetLocalScale(0);

    constexpr float shot = 0.6f, end = 0.85f;
    Animator &animator = visual.Add<Animator>();
    const auto charge = animator.AddValue(muzzle, 0, [&muzzle](float size) { muzzle.SetLocalScale(size); });
    animator.AddState("LasergunAnimation", end)
        .Drive(charge, {{0, 0}, {0.25f, 0.7f}, {0.35f, 0.55f}, {0.55f, 1.1f}, {shot + 0.04f, 1.7f}, {end, 0}})
        .Turn(core, {0, 0, 360}, Curve::Linear({{0, 0}, {end, 1}}))
        .Grow(turret, {0.18f, -0.14f, 0}, {{0, 0}, {shot, 1}, {shot + 0.05f, -0.8f}, {end, 0}});
}
} // namespace

void BuildCannon(Node &visual, int level)
{
    const Sprite barrel = Art("cannon_barrel", level);
    Node &gun = AddCarriage(visual, Art("cannon_base", level));
    AddBarrel(visual, gun, barrel,
              {.state = "CannonAnimation",
               .firesAt = 0.35f,
               .recovery = 0.35f,
               .recoil = 0.35f,
               .flashSize = 1.15f});
    Particles(AddMuzzles(gun, barrel), GunSmoke(4, 1));
}

void BuildMachineGun(Node &visual, int level)
{
    const Sprite barrel = Art("machine_gun_barrel", level);
    Node &gun = AddTurret(visual, Art("machine_gun_base", level));
    AddBarrel(visual, gun, barrel,
              {.state = "MachinegunAnimation",
               .firesAt = 0.1f,
               .recovery = 0.11f,
               .recoil = 0.18f,
               .flashSize = 0.7f});
    AddMuzzles(gun, barrel);
    Part(gun, Art("machine_gun_turret", level), Tier::Top);
    Particles(gun, Casings());
}

void BuildBigCannon(Node &visual, int level)
{
    const Sprite barrel = Art("big_cannon_barrel", level);
    Node &gun = AddTurret(visual, Art("big_cannon_base", level));
    AddBarrel(visual, gun, barrel,
              {.state = "BigCannonAnimation",
               .firesAt = 0.35f,
               .recovery = 0.55f,
               .recoil = 0.45f,
               .flashSize = 1.9f,
               .smoke = 7});
    AddMuzzles(gun, barrel);
    Part(gun, Art("big_cannon_turret", level), Tier::Top);
}

void BuildSniper(Node &visual, int level)
{
    const Sprite barrel = Art("sniper_barrel", level);
    Node &gun = AddCarriage(visual, Art("sniper_base", level));
    AddBarrel(visual, gun, barrel,
              {.state = "SniperAnimation",
               .firesAt = 0.5f,
               .recovery = 0.5f,
               .recoil = 0.5f,
               .flashSize = 1.1f,
               .smoke = 3});
    AddMuzzles(gun, barrel);
}

void BuildLaser(Node &visual, int level)
{
    const Sprite art = Art("laser_turret", level);
    Node &gun = AddTurret(visual, Art("laser_base", level));
    Node &turret = Part(gun, art, Tier::Top).GetNode();
    AddCharge(visual, turret, gun.AddChild("Charge", art.Point("muzzle")));
    ParticleSettings sparks = Sparks(0.8f, spark);
    sparks.burst = 8;
    sparks.arc = 360;
    Particles(AddMuzzles(gun, art), sparks);
}
} // namespace gw::weapon
