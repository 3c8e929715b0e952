#pragma once

#include "engine/render/ParticleEmitter.h"

namespace gw
{
namespace effect
{
// On a new child, among the effects.
ParticleEmitter &Particles(Node &parent, ParticleSettings settings, Vec3 position = Vec3(0), int order = 0);
std::vector<Sprite> SmokePuffs();

// Fills a template's root, which removes itself when it has played: a flash, a ring of this radius, fire, and
// smoke that lingers.
void Explosion(Node &root, float radius);
} // namespace effect

// The battle's one-shot effects, the popup of a critical hit, and the floating text.
void AddEffectTemplates();
} // namespace gw
