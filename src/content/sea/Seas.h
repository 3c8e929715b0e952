#pragma once

#include <string_view>

namespace gw
{
class Node;

// The islands "islands/<sea>_<1..3>" and ports "ports/<sea>_<1..2>" of the three seas.
void AddSeaTemplates();

// The endless water of "tropical", "arctic" or "volcanic", with all that drifts on it.
Node &BuildSea(std::string_view sea);
} // namespace gw
