#pragma once

#include "engine/assets/Sprite.h"
#include "engine/motion/Curve.h"
#include "engine/render/Gradient.h"

namespace gw
{
// A number that each particle draws anew: `2`, or `{1, 3}`.
struct Spread
{
    Spread(float both) : low(both), high(both) {}
    Spread(float from, float to) : low(from), high(to) {}

    float low;
    float high;
};

// What a particle effect looks like, written with designated initialisers in this order:
//
//   node.Add<ParticleEmitter>(ParticleSettings{.sprites = {Sprite::Get("fx/spark")}, .burst = 12,
//       .lifetime = {0.3f, 0.5f}, .speed = {6, 12}, .drag = 4, .facesMotion = true, .additive = true});
//
// Particles move in the plane of the screen. Lengths are world units (screen points on a screen canvas) and
// grow with the node's scale. Angles run clockwise from the way the node points: the top of its picture when
// it lies flat, its forward otherwise.
struct ParticleSettings
{
    // Each particle takes one at random.
    std::vector<Sprite> sprites{};

    // When. Playing waits for `delay`, lets out `burst` at once, and then `rate` a second for `duration`.
    float delay = 0;
    int burst = 0;
    float rate = 0;
    float duration = 0;
    // Goes on until stopped, with a new burst after every `duration` (if that is not 0).
    bool loops = false;
    Spread lifetime = 1;

    // Where: `radius` away from the node in the direction of flight, and anywhere in a box of this size.
    Spread radius = 0;
    Vec2 box{0};

    // How they move. They fly within `arc` degrees around `direction`.
    float direction = 0;
    float arc = 360;
    Spread speed = 0;
    // Speed falls by the factor e in 1 / drag seconds.
    float drag = 0;
    // Acceleration toward the right and the top of the screen.
    Vec2 gravity{0};

    // How they look. Size is the sprite's width.
    Spread size = 1;
    // Multiplies the size; 1 without keys.
    Curve sizeOverLife{};
    // Each particle takes one at random; it multiplies `colorOverLife`.
    std::vector<Color> palette{};
    Gradient colorOverLife{};
    Spread angle = 0;
    // Degrees a second.
    Spread spin = 0;
    // Turns a second of flipping over, like confetti.
    Spread tumble = 0;
    // The sprite's top points the way that the particle set off.
    bool facesMotion = false;
    bool additive = false;

    // Particles move along with the node instead of staying where they were let out.
    bool followsNode = false;
    bool realTime = false;
    bool playsOnEnable = true;
    // Once this emitter and all below it have played. For the root of a one-shot effect.
    bool destroysNode = false;
};
} // namespace gw
