#pragma once

#include <cstddef>

namespace gw::playtest
{
// The bytes of heap that the program holds now, for weighing the game between runs: what it has asked for and
// not given back, without what the allocator keeps aside for quick reuse.
std::size_t HeapInUse();
} // namespace gw::playtest
