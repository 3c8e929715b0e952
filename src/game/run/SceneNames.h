#pragma once

#include <string_view>

namespace gw
{
// The two scenes between which the player goes back and forth.
inline constexpr std::string_view mainMenuScene = "MainMenu";
inline constexpr std::string_view gameScene = "_Game/Scenes/Game";

// The start-up goes through the scenes by their numbers.
inline constexpr int splashSceneIndex = 1;
inline constexpr int mainMenuSceneIndex = 2;
} // namespace gw
