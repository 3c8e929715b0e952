#pragma once

#include <string_view>

namespace gw
{
// The two scenes between which the player goes back and forth.
inline constexpr std::string_view mainMenuScene = "MainMenu";
inline constexpr std::string_view gameScene = "_Game/Scenes/Game";
} // namespace gw
