/*
 * Keeps particles as birth values plus an age, and works out where each one is only when it is
 * painted. Every late update ages them, drops the expired and, while emitting, lets out what falls
 * due between the old time and the new. Births and painting both see the node as a flat origin and
 * up vector. Begin has to come before Emit, as it resets the time, burst count and last origin
 * that Emit measures from.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

#include <utility>

namespace gw
{
namespace
{
float Draw(Spread spread)
{
    return Random::ForLooks().Between(spread.low, spread.high);
}

template <class T>
T DrawOne(const std::vector<T> &choices)
{
    return choices.empty() ? T() : choices[Random::ForLooks().Below(static_cast<int>(choices.size()))];
}

// Zero degrees gives (0, 1), straight up, and 90 gives (1, 0), to the right.
Vec2 Clockwise(float degrees)
{
    return {std::sin(Radians(degrees)), std::cos(Radians(degrees))};
}

// Emitters are passed over because their IsOnScreen only repeats the flag that this result is
// stored in.
bool IsInScreenCanvas(const Node &node)
{
    for (const Node *above = &node; above; above = above->Parent())
        if (const Drawable *drawable = above->Get<Drawable>())
            if (drawable->IsOnScreen() && !dynamic_cast<const ParticleEmitter *>(drawable))
                return true;
    return false;
}

// Looks at every component, so two emitters on one node are both reached.
template <class Action>
void ForEachEmitter(Node &root, Action action)
{
    root.Visit([&action](Node &node) {
        for (int i = 0; i < node.ComponentCount(); ++i)
            if (auto *emitter = dynamic_cast<ParticleEmitter *>(&node.ComponentAt(i)))
                action(*emitter);
    });
}
} // namespace

void ParticleEmitter::Play()
{
    ForEachEmitter(GetNode(), [](ParticleEmitter &emitter) { emitter.Begin(); });
}

void ParticleEmitter::Stop()
{
    ForEachEmitter(GetNode(), [](ParticleEmitter &emitter) { emitter._emitting = false; });
}

void ParticleEmitter::Clear()
{
    ForEachEmitter(GetNode(), [](ParticleEmitter &emitter) {
        emitter._particles.clear();
        // Nothing is left to wait for, so a stopped emitter no longer counts as playing. One that
        // is emitting carries on.
        emitter._secondsToFade = 0;
    });
}

void ParticleEmitter::Paint(Painter &painter)
{
    if (!_inScreenCanvas)
        PaintParticles(painter);
}

void ParticleEmitter::PaintInCanvas(Painter &painter)
{
    if (_inScreenCanvas)
        PaintParticles(painter);
}

void ParticleEmitter::OnEnable()
{
    Drawable::OnEnable();
    // Has to be known before Begin, which reads the origin through CurrentPlacement, and that
    // depends on this flag.
    _inScreenCanvas = IsInScreenCanvas(GetNode());
    if (_settings.playsOnEnable)
        Begin();
}

void ParticleEmitter::OnDisable()
{
    Drawable::OnDisable();
    _emitting = false;
    _secondsToFade = 0;
    _particles.clear();
}

void ParticleEmitter::OnLateUpdate()
{
    if (IsPlaying() || !_particles.empty())
    {
        const float seconds = _settings.realTime ? Clock::RealFrameTime() : Clock::FrameTime();
        _secondsToFade -= seconds;
        for (Particle &particle : _particles)
            particle.age += seconds;
        // Ageing and dropping come before Emit, so that newborns are not aged by the whole frame;
        // Spawn gets their true age.
        std::erase_if(_particles, [](const Particle &particle) { return particle.age >= particle.lifetime; });
        if (_emitting)
            Emit(seconds);
    }
    // Without `_hasPlayed`, an emitter still waiting for its first Play would destroy its node.
    if (_settings.destroysNode && _hasPlayed && !IsPlaying())
        DestroyIfPlayed();
}

void ParticleEmitter::Begin()
{
    if (_emitting && _settings.loops)
        return;
    _emitting = _hasPlayed = true;
    // A negative time is the delay: BurstsUntil and StreamedUntil both give 0 until it reaches
    // zero.
    _time = -_settings.delay;
    _bursts = 0;
    // Keeps the first streamed particles from being spread back to where an earlier play ended.
    _lastOrigin = CurrentPlacement().origin;
}

void ParticleEmitter::Emit(float seconds)
{
    const float before = std::exchange(_time, _time + seconds);
    const int burstsBefore = std::exchange(_bursts, BurstsUntil(_time));
    // Particles due in this last step are still let out below. With a duration of 0, emission ends
    // in the step that releases the burst.
    _emitting = _settings.loops || _time < _settings.duration;
    // Renewed on every step, so the countdown really starts with the last one. The longest
    // lifetime covers whichever particle dies last.
    if (_settings.burst > 0 || _settings.rate > 0)
        _secondsToFade = std::max(_settings.lifetime.low, _settings.lifetime.high);
    // Comes after the time, bursts and fade are updated, so IsPlaying runs alike without a
    // display.
    if (!Renderer::IsDrawing())
        return;

    const Placement now = CurrentPlacement();
    // A stream is spread over the way that the node came, so that a fast one leaves no gaps.
    const int streamed = StreamedUntil(_time) - StreamedUntil(before);
    // Oldest first. Three particles in a frame of 0.03 seconds get ages 0.02, 0.01 and 0, and
    // start two thirds, one third and none of the way back to the last origin.
    for (int i = streamed - 1; i >= 0; --i)
    {
        const float ago = static_cast<float>(i) / streamed;
        Spawn({Lerp(now.origin, _lastOrigin, ago), now.up}, ago * seconds);
    }
    // A long frame may cross several periods: going from 1 burst to 3 with a `burst` of 12 lets
    // out 24.
    for (int i = 0; i < (_bursts - burstsBefore) * _settings.burst; ++i)
        Spawn(now, 0);
    _lastOrigin = now.origin;
}

int ParticleEmitter::BurstsUntil(float time) const
{
    if (time < 0)
        return 0;
    // With a duration of 2, times from 0 to just under 2 give 1, and 4.5 gives 3.
    return _settings.loops && _settings.duration > 0 ? 1 + static_cast<int>(time / _settings.duration) : 1;
}

int ParticleEmitter::StreamedUntil(float time) const
{
    const float streaming = _settings.loops ? time : std::min(time, _settings.duration);
    // Rounding up lets the first particle out as soon as time passes zero. At a rate of 10, 0.05
    // seconds gives 1 and 0.25 gives 3.
    return static_cast<int>(std::ceil(std::max(streaming, 0.0f) * _settings.rate));
}

void ParticleEmitter::Spawn(const Placement &placement, float age)
{
    const float heading = _settings.direction + _settings.arc * Draw({-0.5f, 0.5f});
    const Vec2 direction = Clockwise(heading);
    const Vec2 inBox = _settings.box * Vec2{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})};
    // Start and velocity share one direction, so a particle flies straight outward from its
    // radius; the box only shifts where it begins.
    _particles.push_back({.bornAt = placement,
                          .start = direction * Draw(_settings.radius) + inBox,
                          .velocity = direction * Draw(_settings.speed),
                          .age = age,
                          .lifetime = Draw(_settings.lifetime),
                          .size = Draw(_settings.size),
                          .angle = Draw(_settings.angle) + (_settings.facesMotion ? heading : 0),
                          .spin = Draw(_settings.spin),
                          .tumble = Draw(_settings.tumble),
                          .color = DrawOne(_settings.palette),
                          .sprite = DrawOne(_settings.sprites)});
}

void ParticleEmitter::DestroyIfPlayed()
{
    bool playing = false;
    ForEachEmitter(GetNode(), [&playing](const ParticleEmitter &emitter) { playing |= emitter.IsPlaying(); });
    if (!playing)
        GetNode().Destroy();
}

ParticleEmitter::Placement ParticleEmitter::CurrentPlacement() const
{
    const Frame &frame = GetNode().WorldFrame();
    if (IsOnScreen())
        return {Vec2(frame.origin), Vec2(frame.y)};
    // An upright node's y has no length on the ground, so z wins. The vector is not normalised,
    // because its length carries the node's scale.
    const Vec3 up = SqrLength(Flat(frame.y)) > SqrLength(Flat(frame.z)) ? frame.y : frame.z;
    return {{frame.origin.x, frame.origin.z}, {up.x, up.z}};
}

void ParticleEmitter::PaintParticles(Painter &painter) const
{
    if (_particles.empty())
        return;
    const Placement now = CurrentPlacement();
    Ink ink = GetInk();
    ink.additive |= _settings.additive;
    for (const Particle &particle : _particles)
    {
        const Sprite sprite = particle.sprite;
        // One unit wide, with the height from the sprite's proportions: 64 by 32 gives (1, 0.5).
        // FrameOf applies the actual size.
        const Vec2 shape(1, sprite ? sprite.Size().y / sprite.Size().x : 1);
        const Vec2 pivot = sprite ? sprite.Pivot() : Vec2(0.5f);
        ink.color =
            GetColor() * particle.color * _settings.colorOverLife.Evaluate(particle.age / particle.lifetime);
        painter.SetFrame(FrameOf(particle, _settings.followsNode ? now : particle.bornAt));
        // Puts the pivot at the frame's origin, so the particle turns about it. A centred pivot on
        // (1, 0.5) gives corners (-0.5, -0.25) and (0.5, 0.25).
        painter.Picture(sprite, {-pivot * shape, (1.0f - pivot) * shape}, ink);
    }
}

Frame ParticleEmitter::FrameOf(const Particle &particle, const Placement &placement) const
{
    // Motion under drag, solved: how far a unit of starting speed and a unit of acceleration have carried it.
    const float age = particle.age;
    const float drag = _settings.drag;
    // With a drag of 4 at age 0.5, `coasted` is about 0.216, nearing its limit of 1 / 4, and
    // `fallen` about 0.071 instead of 0.125. No drag takes the plain formulas, which avoids
    // dividing by zero.
    const float coasted = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    const float fallen = drag > 0 ? (age - coasted) / drag : age * age / 2;
    // Gravity is scaled by the placement but not turned with it, so it keeps its direction however
    // the node is rotated.
    const Vec2 position = placement.origin + placement.Vector(particle.start + particle.velocity * coasted) +
                          _settings.gravity * (fallen * glm::length(placement.up));

    const Curve &growth = _settings.sizeOverLife;
    const float size = particle.size * (growth.IsEmpty() ? 1 : growth.Evaluate(age / particle.lifetime));
    const Vec2 up = placement.Vector(Clockwise(particle.angle + particle.spin * age)) * size;
    // The cosine narrows the width and then mirrors it: at one turn a second it is zero after 0.25
    // seconds and fully flipped after 0.5.
    const Vec2 right = Vec2(up.y, -up.x) * std::cos(2 * pi * particle.tumble * age);

    // Undoes the flattening in CurrentPlacement: X-Y on a canvas, X-Z in the world.
    const auto inSpace = [onScreen = IsOnScreen()](Vec2 v) {
        return onScreen ? Vec3(v, 0) : Vec3(v.x, 0, v.y);
    };
    return {.x = inSpace(right), .y = inSpace(up), .origin = inSpace(position)};
}
} // namespace gw
