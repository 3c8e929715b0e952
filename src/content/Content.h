#pragma once

namespace gw
{
// Registers every template and scene of the game with the engine, which must exist and not have started.
void AddContent();
} // namespace gw
