#pragma once

namespace gw
{
// The player's ships, "ships/ship_<1..3>".
void AddShipTemplates();
} // namespace gw
