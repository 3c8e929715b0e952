/*
 * Destroys the node of each ItemProjectile that the scene search finds, whichever item fired it.
 */
#include "game/run/BasePhase.h"

#include "engine/scene/Scenes.h"
#include "game/weapons/ItemProjectile.h"

namespace gw
{
void BasePhase::DestroyItemProjectiles()
{
    for (ItemProjectile *projectile : Scenes::FindAll<ItemProjectile>())
        projectile->GetNode().Destroy();
}
} // namespace gw
