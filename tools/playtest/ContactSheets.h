#pragma once

// Scenes that lay the game's pieces out side by side, to compare them.
namespace gw::playtest
{
void BuildItemSheet();
void BuildEnemySheet();
} // namespace gw::playtest
