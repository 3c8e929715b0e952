#pragma once

#include "content/effects/Effects.h"
#include "engine/motion/Animator.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteView.h"
#include "engine/scene/Node.h"

// What the templates of the ship's items are put together from.
namespace gw::weapon
{
// The orders of an item's pictures, from the deck up.
enum class Tier
{
    Pad = 20,
    Base = 22,
    Barrel = 24,
    Top = 26,
    Rotor = 28,
    Glow = 30
};

// "items/<name>_<level>", with levels counted from 1.
Sprite Art(std::string_view name, int level);
SpriteView &Part(Node &parent, Sprite sprite, Tier tier, Vec3 position = Vec3(0));
using effect::Particles;
using effect::SmokePuffs;

// Each builds one level visual.
void BuildCannon(Node &visual, int level);
void BuildMachineGun(Node &visual, int level);
void BuildBigCannon(Node &visual, int level);
void BuildSniper(Node &visual, int level);
void BuildLaser(Node &visual, int level);
void BuildDrone(Node &visual, int level);
void BuildHelicopter(Node &visual, int level);
void BuildFighterJet(Node &visual, int level);
void BuildCoinPress(Node &visual, int level);
void BuildRepairBay(Node &visual, int level);
void BuildShieldDome(Node &visual, int level);

void AddShotTemplates();
} // namespace gw::weapon
