#pragma once

#include "engine/core/Math.h"

// What lies along the bottom of the screen: the shelf and its buttons in port, the cards in battle. Both
// carry the ship's hull, power and shield.
namespace gw
{
class GameManager;
class GameUIManager;
class Node;

// Where the double-cell badge sits on the cell button, in screen points.
inline const Vec2 cellButtonBadge{92, 96};

// A world canvas, hidden, that fits the screen in the port's close-up.
Node &BuildBagCanvas(GameUIManager &hud, GameManager &run);
void BuildBattlePanel(GameUIManager &hud, GameManager &run);
} // namespace gw
