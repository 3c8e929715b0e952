#pragma once

#include <string_view>

// The pieces of interface that both the game scene and the menu have.
namespace gw
{
class Node;
class UIParticleController;
class WaveClearedUI;

// A screen canvas of its own for the flying icons. Coins fly to `goldTarget`.
UIParticleController &BuildFlyingIcons(Node &goldTarget);

// A ribbon with this text that pops up at this height, in a parent that fills the screen.
WaveClearedUI &BuildClearedBanner(Node &parent, std::string_view text, float y);
} // namespace gw
