#pragma once

namespace gw
{
// "enemies/<kind>_<level>", "enemies/boss_<name>", and what they fire, under "enemy_shots/".
void AddEnemyTemplates();
} // namespace gw
