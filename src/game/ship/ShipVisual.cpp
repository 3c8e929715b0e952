/*
 * Hands the ship picture's grid node to the bag, and readies its hit flash.
 */
#include "game/ship/ShipVisual.h"

#include "game/bag/BSManager.h"
#include "game/feedback/HitFlash.h"

namespace gw
{
void ShipVisual::Init()
{
    if (HitFlash)
        HitFlash->Init();
}

void ShipVisual::SetGridContainer()
{
    BSManager::Instance()->Mod.GridContainer = GridContainer;
}
} // namespace gw
