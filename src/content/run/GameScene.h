#pragma once

namespace gw
{
// The scene of a run: the sea, the ship with its bag, and the interface over them.
void BuildGameScene();
} // namespace gw
