#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace gw
{
class Drawable;
class Node;

// Lifts all that a node draws onto another sorting layer, keeping its parts in order, and puts it back later.
class SortingOverride
{
public:
    // Replaces an earlier lift.
    void Begin(Node &node, std::string_view layer, int orderBoost);
    void End();

private:
    struct RendererSortingBackup
    {
        Ref<Drawable> drawable;
        std::string layer;
        int order = 0;
    };

    std::vector<RendererSortingBackup> _backups;
};
} // namespace gw
