#pragma once

#include <string>

namespace gw
{
// Registers every template and scene of the game with the engine, which must exist and not have started, and
// loads the balance data. Throws an AssetError for a fault in the data.
void AddContent();
// The same with the data of another folder.
void AddContent(const std::string &dataFolder);
} // namespace gw
