#pragma once

namespace gw
{
class BSManager;
class GameManager;
class GameUIManager;

// The whole interface of the game scene, bound to the run and its bag. The node of the manager that it
// returns is the main screen canvas.
GameUIManager &BuildGameInterface(GameManager &run, BSManager &bag);
} // namespace gw
