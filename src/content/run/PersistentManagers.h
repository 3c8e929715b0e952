#pragma once

namespace gw
{
// Adds the managers that outlive scenes (worlds, saves, unit and ship stats), unless they are there already.
void BuildPersistentManagers();
} // namespace gw
