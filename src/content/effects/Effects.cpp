/*
 * Builds the short-lived effects of battle out of particle emitters and small world canvases.
 * Explosion() is the base: BuildWreck() runs it first, then adds ripples, a blaze and debris to
 * the same root. Sizes and speeds there are mostly multiples of a radius, so one recipe serves
 * several sizes of target. The particle effects set destroysNode on the root's emitter alone,
 * while the crit popup destroys its root when its sequence ends. AddEffectTemplates() gives the
 * builders their names and radii.
 */
#include "content/effects/Effects.h"

#include "content/widgets/Widgets.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Template.h"
#include "game/feedback/FloatingBase.h"
#include "game/run/DrawLayers.h"

namespace gw
{
// Adds a child node for the emitter, so one effect can hold many. The emitter goes on the effects
// layer, and is returned so that a caller can sort it elsewhere, as AddRipples() does.
ParticleEmitter &effect::Particles(Node &parent, ParticleSettings settings, Vec3 position, int order)
{
    ParticleEmitter &emitter =
        parent.AddChild("Particles", position).Add<ParticleEmitter>(std::move(settings));
    emitter.SetSorting(sorting::effects, order);
    return emitter;
}

// Shared by Explosion() and AddBlaze(), which tint the same puffs differently: pale grey for a
// plain explosion, dark grey for a burning wreck.
std::vector<Sprite> effect::SmokePuffs()
{
    return {Sprite::Get("fx/smoke_1"), Sprite::Get("fx/smoke_2"), Sprite::Get("fx/smoke_3")};
}

// The smoke sits on the root and the other three parts on children. Lengths and speeds follow the
// radius but lifetimes do not, so a larger explosion spreads faster rather than lasting longer.
void effect::Explosion(Node &root, float radius)
{
    // Smoke and flames share this curve: they start at 0.4 of their size, are full at 0.3 of their
    // life and shrink to nothing, so they need no abrupt end.
    const Curve swell{{0, 0.4f}, {0.3f, 1}, {1, 0}};
    root.Add<ParticleEmitter>(ParticleSettings{.sprites = SmokePuffs(),
                                               .delay = 0.06f,
                                               .burst = 6,
                                               .lifetime = {0.45f, 0.7f},
                                               .radius = 0.2f * radius,
                                               .speed = {radius, 2 * radius},
                                               .drag = 4,
                                               .size = {0.35f * radius, 0.5f * radius},
                                               .sizeOverLife = swell,
                                               .colorOverLife = Gradient::FadeOut(Color::Hex(0xc4ccd8), 0.5f),
                                               .angle = {0, 360},
                                               .destroysNode = true})
        .SetSorting(sorting::effects, 0);
    // Twice the radius makes the ring's full width the diameter of the explosion: 3.6 units for a
    // radius of 1.8.
    const ParticleSettings ring{.sprites = {Sprite::Get("fx/shock_ring")},
                                .burst = 1,
                                .lifetime = 0.28f,
                                .size = 2 * radius,
                                .sizeOverLife = Curve::Linear({{0, 0.3f}, {0.35f, 0.8f}, {1, 1}}),
                                .colorOverLife = Gradient::FadeOut(colors::white.WithAlpha(0.85f), 0.2f)};
    const ParticleSettings flames{.sprites = {Sprite::Get("fx/fireball"), Sprite::Get("fx/fireball_2")},
                                  .burst = 5,
                                  .lifetime = {0.25f, 0.38f},
                                  .speed = {radius, 2.2f * radius},
                                  .drag = 6,
                                  .size = {0.4f * radius, 0.6f * radius},
                                  .sizeOverLife = swell,
                                  .angle = {0, 360}};
    // The shortest part, gone after 0.13 seconds, while the flames last at least 0.25 and the
    // smoke only begins at 0.06.
    const ParticleSettings flash{.sprites = {Sprite::Get("fx/blast")},
                                 .burst = 1,
                                 .lifetime = 0.13f,
                                 .size = 1.1f * radius,
                                 .sizeOverLife = {{0, 0.8f}, {0.4f, 1}, {1, 0.4f}},
                                 .angle = {0, 360}};
    int order = 0;
    // The list sets the drawing order: ring 1, flames 2, flash 3, over the smoke at 0. Moving an
    // entry changes what covers what.
    for (const ParticleSettings &settings : {ring, flames, flash})
        Particles(root, settings, Vec3(0), ++order);
}

namespace
{
using effect::Particles;

// World units for each point of the screen under the battle camera.
constexpr float battleUnitsPerPoint = 54.0f / 1920;

// The last call takes the ripple off the effects layer that Particles() chose and puts it with the
// wakes. It is wider than the ring of an explosion of the same radius: 4.8 units against 4 for a
// radius of 2.
void AddRipples(Node &root, float radius)
{
    Particles(root, {.sprites = {Sprite::Get("fx/ripple")},
                     .burst = 1,
                     .lifetime = 0.9f,
                     .size = 2.4f * radius,
                     .sizeOverLife = Curve::Linear({{0, 0.35f}, {0.3f, 0.75f}, {1, 1}}),
                     .colorOverLife = Gradient::FadeOut(colors::white.WithAlpha(0.8f), 0.2f),
                     .angle = {0, 360}})
        .SetSorting(sorting::wake, 0);
}

// A flash as large as what was there, then fire that rolls out and leaves dark smoke drifting astern.
void AddBlaze(Node &root, float radius)
{
    // Unlike the swell of a plain explosion, this curve still holds 0.85 of the size at 0.6 of the
    // life, so the fire and smoke look heavy before they shrink away.
    const Curve billow{{0, 0.55f}, {0.25f, 1}, {0.6f, 0.85f}, {1, 0}};
    // The delay of 0.1 seconds lets the blast, which lasts 0.14, be seen before smoke covers the
    // place. The negative y of the gravity is what carries the smoke astern.
    Particles(root, {.sprites = effect::SmokePuffs(),
                     .delay = 0.1f,
                     .burst = 5,
                     .lifetime = {0.7f, 1},
                     .radius = 0.25f * radius,
                     .speed = {0.5f * radius, 1.3f * radius},
                     .drag = 2.5f,
                     .gravity = {0, -3},
                     .size = {0.55f * radius, 0.8f * radius},
                     .sizeOverLife = billow,
                     .colorOverLife = Gradient::FadeOut(Color::Hex(0x6b7280), 0.55f),
                     .angle = {0, 360},
                     .spin = {-60, 60}});
    Particles(root,
              {.sprites = {Sprite::Get("fx/fireball"), Sprite::Get("fx/fireball_2")},
               .burst = 4,
               .lifetime = {0.35f, 0.5f},
               .radius = 0.15f * radius,
               .speed = {0.8f * radius, 1.6f * radius},
               .drag = 4,
               .size = {0.7f * radius, radius},
               .sizeOverLife = billow,
               .angle = {0, 360}},
              Vec3(0), 2);
    // Nearly twice as wide as the flash in Explosion(), 2 radii against 1.1, and at order 6 it
    // lies over both the fire at 2 and the debris at 5.
    Particles(root,
              {.sprites = {Sprite::Get("fx/blast")},
               .burst = 1,
               .lifetime = 0.14f,
               .size = 2 * radius,
               .sizeOverLife = {{0, 0.75f}, {0.35f, 1}, {1, 0.5f}},
               .angle = {0, 360}},
              Vec3(0), 6);
}

// An explosion that throws the pieces of what it destroyed over the water.
void BuildWreck(Node &root, float radius)
{
    effect::Explosion(root, radius);
    AddRipples(root, radius);
    AddBlaze(root, radius);
    // The number of pieces grows with the radius and is cut to a whole number: 2 gives 8, 3.2
    // gives 12 from 12.8, and 5.5 gives 22. Their size stays the same, so a bigger wreck throws
    // more pieces farther, not larger ones. A radius below 0.25 would throw none.
    Particles(root,
              {.sprites = {Sprite::Get("fx/debris_1"), Sprite::Get("fx/debris_2"), Sprite::Get("fx/debris_3"),
                           Sprite::Get("fx/debris_4")},
               .burst = static_cast<int>(4 * radius),
               .lifetime = {0.5f, 0.85f},
               .speed = {2.5f * radius, 5.5f * radius},
               .drag = 3.5f,
               .size = {0.45f, 0.75f},
               .sizeOverLife = {{0, 1}, {0.7f, 1}, {1, 0}},
               .angle = {0, 360},
               .spin = {-500, 500}},
              Vec3(0), 5);
}

// A hit has no radius: its sizes are fixed, whatever was struck. It is kept to five particles, one
// flash and four sparks.
void BuildHit(Node &root)
{
    root.Add<ParticleEmitter>(ParticleSettings{.sprites = {Sprite::Get("fx/hit")},
                                               .burst = 1,
                                               .lifetime = 0.16f,
                                               .size = 1.4f,
                                               .sizeOverLife = {{0, 0.6f}, {0.35f, 1}, {1, 0.3f}},
                                               .palette = {Color::Hex(0xffd76a)},
                                               .angle = {0, 360},
                                               .destroysNode = true})
        .SetSorting(sorting::effects, 1);
    // The sparks live up to 0.28 seconds against 0.16 for the flash, so they are still flying when
    // it has gone. They are turned along their motion, so they need no random angle.
    Particles(root, {.sprites = {Sprite::Get("fx/spark")},
                     .burst = 4,
                     .lifetime = {0.15f, 0.28f},
                     .speed = {5, 9},
                     .drag = 5,
                     .size = 0.2f,
                     .sizeOverLife = {{0, 1}, {1, 0.2f}},
                     .palette = {Color::Hex(0xffb347), colors::white},
                     .facesMotion = true});
}

// A crown of water and its droplets.
void BuildSplash(Node &root)
{
    constexpr float radius = 1.7f;
    // The crown is sorted with the shots rather than the effects. At a radius of 1.7 it is 3.4
    // units wide, inside a ripple of 4.08.
    root.Add<ParticleEmitter>(ParticleSettings{.sprites = {Sprite::Get("fx/splash")},
                                               .burst = 1,
                                               .lifetime = 0.55f,
                                               .size = 2 * radius,
                                               .sizeOverLife = {{0, 0.3f}, {0.35f, 0.9f}, {1, 1}},
                                               .colorOverLife = Gradient::FadeOut(colors::white, 0.5f),
                                               .angle = {0, 360},
                                               .destroysNode = true})
        .SetSorting(sorting::shots, 0);
    AddRipples(root, radius);
    Particles(root, {.sprites = {Sprite::Get("fx/droplet")},
                     .burst = 9,
                     .lifetime = {0.35f, 0.6f},
                     .speed = {4, 8},
                     .drag = 3,
                     .size = {0.3f, 0.45f},
                     .sizeOverLife = {{0, 1}, {0.6f, 1}, {1, 0}},
                     .facesMotion = true});
}

// It pops up over the damage number, and is soon gone, as a heavy battle has many.
void BuildCritPopup(Node &root)
{
    using namespace widget;
    // The canvas hangs on a child, so its tilt and its offset of 2.7 leave the root where the
    // effect was placed. Its 130 by 90 points come to about 3.7 by 2.5 units under the battle
    // camera.
    Node &sheet = root.AddChild("Canvas");
    Canvas::AddToWorld(sheet, {130, 90}, battleUnitsPerPoint).SetSorting(sorting::interface, 1);
    sheet.SetLocalRotation(Euler(0, 0, 8));
    sheet.SetLocalPosition({0, 2.7f, 0});
    Node &burst = Picture(sheet, "ui/burst_crit", Filling()).GetNode();
    Text(burst, "CRIT", At(0, 0), 32);
    // The steps run one after another, 0.15, 0.25 and 0.12 seconds, so the popup is gone after
    // 0.52. Destroying the root takes the canvas with it.
    Sequence()
        .Append(tween::ScaleFromTo(burst, 0, 1, 0.15f).Eased(Ease::OutBack))
        .AppendInterval(0.25f)
        .Append(tween::Scale(burst, 0, 0.12f).Eased(Ease::InBack))
        .OnComplete([&root] { root.Destroy(); });
}

// Its canvas is measured in lines of text, so that a font size of 1 is that of a damage number.
void BuildFloatingText(Node &root)
{
    using namespace widget;
    // One unit for each canvas unit makes a font size of 1 one world unit, which the root's scale
    // then enlarges to 1.15.
    constexpr float unitsPerLine = 1;
    constexpr float entryScale = 1.15f;
    root.SetLocalScale(entryScale);
    Node &sheet = root.AddChild("Canvas");
    Canvas::AddToWorld(sheet, {8, 2}, unitsPerLine).SetSorting(sorting::guidance, -1);
    FloatingBase &floating = root.Add<FloatingBase>();
    floating.floatingText = Text(sheet, "", At(0, 0), 1);
    // The icon sits one line above the text and starts hidden, as the text starts empty;
    // FloatingBase holds both from here on.
    floating.icon = Hidden(Icon(sheet, "", At(0, 1, 1)));
    // Seen from above, rising is moving up the screen.
    tween::LocalMove(sheet, axis::forward * 0.7f, 1);
}
} // namespace

// Builders that need a radius are wrapped in a lambda, since a template passes only the root. The
// three wrecks differ in radius alone, so a change to BuildWreck() reaches them together.
void AddEffectTemplates()
{
    Templates::Add("effects/explosion", [](Node &root) { effect::Explosion(root, 1.8f); });
    Templates::Add("effects/wreck_small", [](Node &root) { BuildWreck(root, 2); });
    Templates::Add("effects/wreck", [](Node &root) { BuildWreck(root, 3.2f); });
    Templates::Add("effects/wreck_boss", [](Node &root) { BuildWreck(root, 5.5f); });
    Templates::Add("effects/hit", BuildHit);
    Templates::Add("effects/splash", BuildSplash);
    Templates::Add("effects/crit", BuildCritPopup);
    // The name comes from FloatingBase itself, so the template and the code that refers to that
    // constant cannot drift apart.
    Templates::Add(std::string(FloatingBase::templateName), BuildFloatingText);
}
} // namespace gw
