#pragma once

namespace gw
{
class GameManager;
class GameUIManager;

// The victory and defeat screens and the page of new items, all hidden, on a canvas of their own.
void BuildEndScreens(GameUIManager &hud, GameManager &run);
} // namespace gw
