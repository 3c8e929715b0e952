#pragma once

#include "engine/physics/Physics.h"

// The game's physics layers, for Node::SetLayer and, through MaskOf, for queries.
namespace gw::layers
{
inline constexpr int gridCell = 1;
inline constexpr int gridItem = 2;
inline constexpr int enemy = 3;
inline constexpr int player = 4;
// What the ship fires, which meets enemies only.
inline constexpr int playerShot = 5;
// What the enemies fire, which meets the ship only.
inline constexpr int enemyShot = 6;

// Tells a new engine the layers' names and which of them meet.
void Install();
} // namespace gw::layers
