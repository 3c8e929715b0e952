#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/ParticleSettings.h"

namespace gw
{
// Lets out and draws particles. An effect of several kinds of particle is an emitter with more emitters on
// child nodes. Its timing is the same whether or not anything is drawn, but particles exist only when it is.
class ParticleEmitter final : public Drawable
{
public:
    explicit ParticleEmitter(ParticleSettings settings = {}) : _settings(std::move(settings)) {}

    const ParticleSettings &Settings() const { return _settings; }

    // These three also act on the active emitters below this one.
    // Plays from the beginning, unless it loops and is emitting already.
    void Play();
    // The particles that are out live on.
    void Stop();
    void Clear();

    bool IsEmitting() const { return _emitting; }
    // Emitting, or its last particles may still be alive.
    bool IsPlaying() const { return _emitting || _secondsToFade > 0; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    bool IsOnScreen() const override { return _inScreenCanvas; }
    void Paint(Painter &painter) override;
    // A screen canvas paints the emitters below it through this, in their place among its graphics. Does
    // nothing for any other emitter. Changes the painter's frame.
    void PaintInCanvas(Painter &painter);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    // A place, a turn and a scale in the plane that the particles move in.
    struct Placement
    {
        Vec2 Vector(Vec2 local) const { return Vec2(up.y, -up.x) * local.x + up * local.y; }

        Vec2 origin{0};
        Vec2 up{0, 1};
    };

    // Fixed at birth; where it is now follows from its age.
    struct Particle
    {
        Placement bornAt;
        Vec2 start;
        Vec2 velocity;
        float age;
        float lifetime;
        float size;
        float angle;
        float spin;
        float tumble;
        Color color;
        Sprite sprite;
    };

    void Begin();
    void Emit(float seconds);
    int BurstsUntil(float time) const;
    int StreamedUntil(float time) const;
    void Spawn(const Placement &placement, float age);
    void DestroyIfPlayed();
    Placement CurrentPlacement() const;
    void PaintParticles(Painter &painter) const;
    Frame FrameOf(const Particle &particle, const Placement &placement) const;

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    Vec2 _lastOrigin{0};
    // Seconds since the delay ended.
    float _time = 0;
    int _bursts = 0;
    float _secondsToFade = 0;
    bool _emitting = false;
    bool _hasPlayed = false;
    bool _inScreenCanvas = false;
};
} // namespace gw
