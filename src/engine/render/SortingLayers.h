#pragma once

#include "engine/core/System.h"

#include <string>
#include <string_view>
#include <vector>

namespace gw
{
// The named layers that the scene is drawn in. Everything begins in "Default".
class SortingLayers : public System<SortingLayers>
{
public:
    // Back to front. A layer that is not listed lies in front of these, in the order of first use.
    static void Define(std::initializer_list<std::string_view> names);

    static int IdOf(std::string_view name);
    static std::string NameOf(int id) { return Current()._layers[id].name; }
    // Higher is further in front.
    static int RankOf(int id) { return Current()._layers[id].rank; }

private:
    struct Layer
    {
        std::string name;
        int rank = 0;
    };

    std::vector<Layer> _layers{{"Default", 0}};
};
} // namespace gw
