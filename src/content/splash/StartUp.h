#pragma once

#include <string>

namespace gw
{
// The consent module and its popup.
void AddServiceTemplates();

// What comes before the menu: the dispatcher, the scene that hosts the app services, and the splash. Reads
// the services' configuration from the folder, and throws an AssetError when that is malformed.
void AddStartUpScenes(const std::string &dataFolder);
} // namespace gw
