/*
 * Builds the pictures of the items that support the ship instead of firing. All go through one
 * helper, which draws the item and starts a sparse, looping stream of signs above it. Each builder
 * supplies just the look of its signs, and the shield also their place.
 */
#include "content/weapons/WeaponParts.h"
#include "content/widgets/Palette.h"
#include "game/run/DrawLayers.h"

namespace gw::weapon
{
namespace
{
// The item's picture, and a slow trickle of signs that it is at work.
void BuildSupport(Node &visual, Sprite art, ParticleSettings signs, Vec3 position = Vec3(0))
{
    Part(visual, art, Tier::Top);
    // Looping and following are forced for every item, whatever the settings say, so the signs
    // stay with an item that is moved.
    signs.loops = true;
    signs.followsNode = true;
    Particles(visual, std::move(signs), position)
        .SetSorting(sorting::playerShip, static_cast<int>(Tier::Glow));
}

// Size is zero at birth and at death, so no sign pops in or out. The coin press's twinkle, which
// lives 0.6 seconds, is largest after 0.21.
Curve SwellAndVanish()
{
    return {{0, 0}, {0.35f, 1}, {1, 0}};
}
} // namespace

// 1.3 signs a second that live 0.6 seconds come to fewer than one at a time on average, so the
// item stays easy to read.
void BuildCoinPress(Node &visual, int level)
{
    BuildSupport(visual, Art("coin_press", level),
                 {.sprites = {Sprite::Get("fx/twinkle")},
                  .rate = 1.3f,
                  .lifetime = 0.6f,
                  .radius = {0.1f, 0.35f},
                  .size = 0.45f,
                  .sizeOverLife = SwellAndVanish(),
                  .spin = 90});
}

// A plus drifts 0.5 * 1.1 = 0.55 units before it vanishes.
void BuildRepairBay(Node &visual, int level)
{
    BuildSupport(visual, Art("repair_bay", level),
                 {.sprites = {Sprite::Get("fx/plus")},
                  .rate = 1.2f,
                  .lifetime = 1.1f,
                  .box = {0.6f, 1},
                  .arc = 0,
                  .speed = 0.5f,
                  .size = 0.3f,
                  .sizeOverLife = SwellAndVanish(),
                  .colorOverLife = palette::hull});
}

// Rings start at the dome's marked point and spread from 1.3 * 0.45, about 0.59, to 1.3. They are
// transparent at both ends of their life, since their size does not fall to zero.
void BuildShieldDome(Node &visual, int level)
{
    const Sprite art = Art("shield_dome", level);
    BuildSupport(visual, art,
                 {.sprites = {Sprite::Get("fx/shock_ring")},
                  .rate = 0.7f,
                  .lifetime = 1.1f,
                  .size = 1.3f,
                  .sizeOverLife = {{0, 0.45f}, {1, 1}},
                  .colorOverLife = {{0, palette::paleBlue.WithAlpha(0)},
                                    {0.3f, palette::paleBlue},
                                    {1, palette::shield.WithAlpha(0)}}},
                 art.Point("dome"));
}
} // namespace gw::weapon
