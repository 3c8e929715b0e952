/*
 * Keeps the layers in one shared list whose index serves as the id, and adds a name when it is
 * first asked for.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

namespace gw
{
void SortingLayers::Define(std::initializer_list<std::string_view> names)
{
    // Three names get -3, -2 and -1, below an unlisted layer, whose rank is its id.
    int rank = -static_cast<int>(names.size());
    for (const std::string_view name : names)
    {
        const int id = IdOf(name);
        Current()._layers[id].rank = rank++;
    }
}

int SortingLayers::IdOf(std::string_view name)
{
    std::vector<Layer> &layers = Current()._layers;
    const int id = static_cast<int>(std::ranges::find(layers, name, &Layer::name) - layers.begin());
    if (id == std::ssize(layers))
        layers.push_back({std::string(name), id});
    return id;
}
} // namespace gw
