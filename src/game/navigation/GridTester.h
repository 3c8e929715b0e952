#pragma once

#include "engine/scene/Node.h"
#include "game/navigation/GridXZ.h"

#include <optional>

namespace gw
{
// A developer's aid that no scene of the game uses: it builds a coarse grid of its own with a few values in
// it.
class GridTester : public Component
{
public:
    Ref<Node> GridStartPosition;
    std::optional<GridXZ<int>> grid;

private:
    void OnStart() override;
};
} // namespace gw
