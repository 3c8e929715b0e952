#pragma once

namespace gw
{
class Node;

// Adds the settings dialog, hidden, to a node that fills the screen. Activating the node that it returns
// opens it.
Node &BuildSettingsPanel(Node &parent);
} // namespace gw
