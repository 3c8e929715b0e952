#pragma once

#include "engine/scene/Component.h"

namespace gw
{
class ParticleEmitter;

// Sets off the victory's confetti, two bursts at a time, as its card lands.
class VictoryScreen final : public Component
{
public:
    Ref<ParticleEmitter> particle1, particle2, particle3, particle4;
    float triggerTime = 1.16f;

private:
    void OnEnable() override;

    Routine PlayParticles();
};

// Sets off the defeat's smoke and embers, last to first, as its card lands.
class DefeatScreen final : public Component
{
public:
    Ref<ParticleEmitter> particle1, particle2, particle3;
    float triggerTime = 1.16f;

private:
    void OnEnable() override;

    Routine PlayParticles();
};
} // namespace gw
