/*
 * Draws distinct random indices by giving each index a random key and sorting by it, with one
 * generator shared by all callers.
 */
#include "toolkit/ListExtensions.h"

namespace gw::ListExtensions
{
Generator &Rng()
{
    static Generator rng = Random::NewGenerator();
    return rng;
}

std::vector<std::size_t> DrawIndices(std::size_t size, int count)
{
    if (count <= 0)
        return {};

    std::vector<int> keys;
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < size; ++i)
    {
        keys.push_back(Rng().Below(std::numeric_limits<int>::max()));
        indices.push_back(i);
    }
    // Keys 7, 2 and 5 order the indices as 1, 2, 0, so a count of 2 keeps 1 and 2.
    std::ranges::stable_sort(indices, {}, [&keys](std::size_t i) { return keys[i]; });
    indices.resize(std::min(size, static_cast<std::size_t>(count)));
    return indices;
}
} // namespace gw::ListExtensions
