#pragma once

#include <string>
#include <vector>

namespace gw
{
// Every picture that the game's own code draws by its name, rather than by a name in the data.
std::vector<std::string> NeededSprites();

// Refuses art that lacks one of them, naming the manifest and the picture, so that a damaged installation
// stops before the first screen rather than drawing nothing in the middle of play.
void RequireNeededSprites();
} // namespace gw
