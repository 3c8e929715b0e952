#pragma once

#include "engine/scene/Template.h"
#include "game/bag/BSStates.h"

namespace gw
{
// The bag of one ship as a run finds it.
struct BSGridConfig
{
    int ConfigID = 0;
    Int2 Dimension{0, 0}; // columns, rows
    BSGridState InitialState;
    Template Prefab;
};
} // namespace gw
