#pragma once

#include "engine/core/Ref.h"

#include <map>

namespace gw
{
class BSGrid;
}

namespace gw::playtest
{
// Checks after every frame what must hold whatever the player does, and logs an error for what does not.
class Auditor
{
public:
    void Audit();

private:
    // By kind, how many first-level items the items were merged from.
    using Stock = std::map<int, int>;

    static void CheckGold();
    static void CheckCells(const BSGrid &grid);
    void CheckStock(BSGrid &grid);

    Ref<BSGrid> _grid;
    Stock _deck;
    Stock _all;
    int _offersRolled = 0;
};
} // namespace gw::playtest
