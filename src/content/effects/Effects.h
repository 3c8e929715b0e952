#pragma once

namespace gw
{
class Node;

// The battle's one-shot effects. Each builder fills a template's root, which removes itself when it has
// played. `size` is roughly the effect's width in world units.
namespace effect
{
// A flash, fireballs, a shock ring, sparks and smoke.
void Explosion(Node &root, float size);
// A small spiky flash with a few sparks.
void Hit(Node &root, float size);
// A crown of water, droplets and ripples.
void Splash(Node &root, float size);
} // namespace effect

// "effects/explosion", "effects/hit", "effects/splash" and their relatives, the popup "effects/crit", and the
// floating text.
void AddEffectTemplates();
} // namespace gw
