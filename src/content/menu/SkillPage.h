#pragma once

namespace gw
{
class MainMenuManager;
class Node;

// The template of one skill.
void BuildSkillNode(Node &root);

// Adds the meta page, out of sight, with its gold and the skill tree.
void BuildSkillPage(Node &canvas, MainMenuManager &menu);
} // namespace gw
