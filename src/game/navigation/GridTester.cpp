/*
 * Builds a 20 by 20 grid at start, with cells 4 units wide, and stores three values.
 */
#include "game/navigation/GridTester.h"

namespace gw
{
void GridTester::OnStart()
{
    constexpr int side = 20;
    constexpr float cellSize = 4;
    grid.emplace(side, side, cellSize, GridStartPosition->Position(),
                 [](GridXZ<int> &, int, int) { return 0; });
    grid->SetValue(2, 3, 1);
    grid->SetValue(4, 5, 2);
    grid->SetValue(5, 0, 3);
}
} // namespace gw
