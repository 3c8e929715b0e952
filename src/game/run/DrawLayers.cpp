/*
 * Registers the layers in one list, which puts "Default" between the sea and the scenery.
 */
#include "game/run/DrawLayers.h"

#include "engine/render/SortingLayers.h"

namespace gw::sorting
{
void Install()
{
    SortingLayers::Define({sea, "Default", scenery, wake, boats, playerShip, shots, aircraft, effects,
                           interface, tray, dragOnTop, guidance});
}
} // namespace gw::sorting
