#include "content/weapons/WeaponParts.h"

#include "game/run/DrawLayers.h"

#include <fmt/core.h>

namespace gw::weapon
{
Sprite Art(std::string_view name, int level)
{
    return Sprite::Get(fmt::format("items/{}_{}", name, level));
}

SpriteView &Part(Node &parent, Sprite sprite, Tier tier, Vec3 position)
{
    SpriteView &view = parent.AddChild(sprite.Name(), position).Add<SpriteView>(sprite);
    view.SetSorting(sorting::playerShip, static_cast<int>(tier));
    return view;
}

ParticleEmitter &Particles(Node &parent, ParticleSettings settings, Vec3 position, int order)
{
    ParticleEmitter &emitter = parent.AddChild("Particles", position).Add<ParticleEmitter>(std::move(settings));
    emitter.SetSorting(sorting::effects, order);
    return emitter;
}

std::vector<Sprite> SmokePuffs()
{
    return {Sprite::Get("fx/smoke_1"), Sprite::Get("fx/smoke_2"), Sprite::Get("fx/smoke_3")};
}
} // namespace gw::weapon
