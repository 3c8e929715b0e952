#pragma once

namespace gw
{
class Node;

// The bubble above a dragged item: its name over a row of figures.
void BuildInfoPanel(Node &root);
} // namespace gw
