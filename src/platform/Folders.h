#pragma once

#include <string>

namespace gw
{
// "assets" beside the executable, as in a build folder, or else "../share/gunwale", as when installed.
std::string FindAssetFolder();

// "gunwale" in $XDG_DATA_HOME, or in ~/.local/share. Empty, with a warning, for a user who has no home.
std::string FindSaveFolder();
} // namespace gw
