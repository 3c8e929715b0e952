#pragma once

#include "game/config/Catalogue.h"
#include "game/config/EnemyConfig.h"
#include "game/config/KZSkillTreeConfig.h"
#include "game/config/WorldConfig.h"

namespace gw
{
// All balance data. It is loaded once, after the templates are registered and before the store opens, and
// lives as long as the program. Records go by their names in the data files: items.Get("machine_gun").
struct GameConfig
{
    // Reads and checks the data files of a folder and makes them the current configuration. Throws an
    // AssetError that names the file and the field of the first fault.
    static GameConfig &Load(const std::string &folder);
    static GameConfig &Current();

    Catalogue<ItemConfig> items;
    Catalogue<BSGridItemConfig> bagItems;
    Catalogue<BSGridConfig> bags;
    Catalogue<PlayerShipConfig> ships;
    Catalogue<EnemyConfig> enemies;
    // In the order of play.
    Catalogue<WorldConfig> worlds;
    KZSkillTreeConfig skillTree;
};
} // namespace gw
