#pragma once

namespace gw
{
// The world card and the skill node.
void AddMenuTemplates();

void BuildMenuScene();
} // namespace gw
