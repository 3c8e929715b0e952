/*
 * Builds the pictures of the flying weapons for a given level. Each lays down a shadow and an
 * airframe, then adds rotors, exhaust or a muzzle at the points marked in the level's art. The
 * airframe has to come before the exhaust, which takes its drawing layer from a sprite that is
 * already there.
 */
#include "content/weapons/WeaponParts.h"
#include "content/widgets/Palette.h"
#include "engine/render/Material.h"
#include "game/weapons/FlyerShadow.h"

namespace gw::weapon
{
namespace
{
// The shadow's tint is in its material, because a drone sets the alpha of all its sprites.
void AddAirframe(Node &visual, Sprite art, std::string_view shadowSprite)
{
    SpriteView &shadow = Part(visual, Sprite::Get(shadowSprite), Tier::Base);
    shadow.GetMaterial().SetColor(palette::outline.WithAlpha(0.3f));
    shadow.GetNode().Add<FlyerShadow>();
    Part(visual, art, Tier::Top);
}

// Neighbouring rotors turn against each other.
void AddRotors(Node &visual, Sprite airframe, Sprite rotor, std::string state, float secondsPerTurn)
{
    // One looped state turns all the rotors, so they start and stop together.
    Animator::State &spinning = visual.Add<Animator>().AddState(std::move(state), secondsPerTurn).Looped();
    float fullTurn = 360;
    for (const Vec3 hub : airframe.Points("rotor"))
    {
        // The linear curve ends a whole turn from where it began, so the loop has no visible seam.
        // At 0.23 seconds a turn, the drone's rotors make about 4.3 turns a second.
        spinning.Turn(Part(visual, rotor, Tier::Rotor, hub).GetNode(), {0, 0, fullTurn},
                      Curve::Linear({{0, 0}, {secondsPerTurn, 1}}));
        fullTurn = -fullTurn;
    }
}

// Exhaust belongs to its flyer, and climbs through the drawing order with it.
void AddExhaust(Node &visual, ParticleSettings settings, Vec3 position)
{
    // Set here for every exhaust, so Vapour and Afterburner leave both out.
    settings.loops = true;
    settings.playsOnEnable = false;
    ParticleEmitter &exhaust = Particles(visual, std::move(settings), position);
    // The pointer is followed without a check: the visual must already hold a sprite.
    exhaust.SetSorting(visual.GetInChildren<SpriteView>()->SortingLayer(), static_cast<int>(Tier::Barrel));
}

// 45 puffs a second that live 0.35 seconds keep about 16 in the air, enough to read as one plume.
ParticleSettings Vapour(float size, float rate)
{
    return {.sprites = {Sprite::Get("fx/glow")},
            .rate = rate,
            .lifetime = 0.35f,
            .size = size,
            .sizeOverLife = {{0, 1}, {1, 0.3f}},
            .colorOverLife = Gradient::FadeOut(colors::white.WithAlpha(0.8f))};
}

// A flame covers 2.5 * 0.12 = 0.3 units in its life, so the jet stays short. It moves with the
// node, or a fast flyer would leave it behind.
ParticleSettings Afterburner()
{
    return {.sprites = {Sprite::Get("fx/flame")},
            .rate = 20,
            .lifetime = 0.12f,
            .direction = 180,
            .arc = 0,
            .speed = 2.5f,
            .size = 0.28f,
            .sizeOverLife = {{0, 1}, {1, 0.4f}},
            .facesMotion = true,
            .followsNode = true};
}
} // namespace

void BuildDrone(Node &visual, int level)
{
    const Sprite art = Art("drone", level);
    AddAirframe(visual, art, "items/drone_shadow");
    AddRotors(visual, art, Sprite::Get("items/drone_rotor"), "DroneAnimation", 0.23f);
    AddExhaust(visual, Vapour(0.6f, 45), Vec3(0));
}

void BuildHelicopter(Node &visual, int level)
{
    const Sprite art = Art("helicopter", level);
    // The whole visual is turned, so shadow, rotors and muzzle keep their places relative to the
    // airframe.
    visual.SetLocalRotation(Euler(0, 0, -45));
    AddAirframe(visual, art, "items/helicopter_shadow");
    AddRotors(visual, art, Art("helicopter_rotor", level), "HelicopterAnimation", 0.37f);
    visual.AddChild("BulletSpawnTransform", art.Point("muzzle"));
}

void BuildFighterJet(Node &visual, int level)
{
    const Sprite art = Art("fighter_jet", level);
    AddAirframe(visual, art, "items/fighter_jet_shadow");
    // Each nozzle gets two emitters, so a jet with two nozzles carries four.
    for (const Vec3 nozzle : art.Points("exhaust"))
    {
        AddExhaust(visual, Vapour(0.45f, 45), nozzle);
        AddExhaust(visual, Afterburner(), nozzle);
    }
}
} // namespace gw::weapon
