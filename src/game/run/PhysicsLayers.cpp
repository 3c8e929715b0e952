#include "game/run/PhysicsLayers.h"

namespace gw::layers
{
void Install()
{
    // The engine numbers the layers as it meets them, so this is the order of the constants.
    for (const char *name : {"GridCell", "GridItem", "Enemy", "Player", "PlayerShot", "EnemyShot"})
        Physics::Layer(name);

    Physics::MakeSolid(enemy, enemy);
    Physics::ReportContacts(enemy, player);
    Physics::ReportContacts(playerShot, enemy);
    Physics::ReportContacts(enemyShot, player);
}
} // namespace gw::layers
