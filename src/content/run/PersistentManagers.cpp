/*
 * Creates the four lasting managers once and fills three of them from the current configuration.
 */
#include "content/run/PersistentManagers.h"

#include "game/config/GameConfig.h"
#include "game/progress/SaveManager.h"
#include "game/progress/ShipManager.h"
#include "game/progress/UnitManager.h"
#include "game/run/WorldManager.h"

namespace gw
{
void BuildPersistentManagers()
{
    // WorldManager is created last and stands for all four, so a manager added after this test is
    // also made just once.
    if (WorldManager::Instance())
        return;
    const GameConfig &config = GameConfig::Current();
    Node::Create("SaveManager").Add<SaveManager>();
    Node::Create("UnitManager").Add<UnitManager>().allUnitConfigs = config.items.All();
    Node::Create("ShipManager").Add<ShipManager>().allShipConfigs = config.ships.All();
    Node::Create("WorldManager").Add<WorldManager>().allWorlds = config.worlds.All();
}
} // namespace gw
