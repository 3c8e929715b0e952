#include "engine/core/Ref.h"

#include <deque>
#include <vector>

namespace gw
{
namespace
{
struct Counters
{
    std::deque<std::uint32_t> all;
    std::vector<std::uint32_t *> free;
    std::uint64_t objectsMade = 0;
    std::uint64_t objectsDestroyed = 0;
};

// Never destroyed: static handles and objects may use it until the very end of the program.
Counters &TheCounters()
{
    static Counters &counters = *new Counters;
    return counters;
}
} // namespace

Object::Object()
{
    Counters &counters = TheCounters();
    _serial = ++counters.objectsMade;
    if (counters.free.empty())
        counters.free.push_back(&counters.all.emplace_back(0));
    _generation = counters.free.back();
    counters.free.pop_back();
}

Object::~Object()
{
    ++*_generation;
    Counters &counters = TheCounters();
    ++counters.objectsDestroyed;
    counters.free.push_back(_generation);
}

std::uint64_t Object::DestroyedCount()
{
    return TheCounters().objectsDestroyed;
}
} // namespace gw
