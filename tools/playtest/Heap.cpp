#include "playtest/Heap.h"

#include <malloc.h>

#include <cstdlib>
#include <new>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
// The address checker brings an allocator of its own, which the C library's count knows nothing of (it reads
// 0, so a weighing that waits for the heap to settle would never end). Its own count is of the bytes asked
// for and not yet freed, with no caches in it, so it is taken as it is. GCC ships no header
// that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace gw::playtest
{
#if defined(__SANITIZE_ADDRESS__)
std::size_t HeapInUse()
{
    return __sanitizer_get_current_allocated_bytes();
}
#else
// The allocator keeps up to seven freed blocks of each size up to about a kilobyte for quick reuse and counts
// them as in use; they come and go with the last frees, and otherwise creep up over a long session, so they
// are taken out first. A block that comes from elsewhere than such a cache (and brings no others of its size
// into it) raises the count by its own size alone.
std::size_t HeapInUse()
{
    constexpr std::size_t smallest = 24, largest = 1032, step = 16;
    struct Held
    {
        Held *next;
    };
    Held *held = nullptr;
    std::size_t heldBytes = 0;
    for (std::size_t size = smallest; size <= largest; size += step)
        for (bool cached = true; cached;)
        {
            const std::size_t before = mallinfo2().uordblks;
            void *block = std::malloc(size);
            held = new (block) Held{held};
            const std::size_t blockBytes = malloc_usable_size(block) + sizeof(std::size_t);
            heldBytes += blockBytes;
            cached = mallinfo2().uordblks != before + blockBytes;
        }
    const std::size_t inUse = mallinfo2().uordblks - heldBytes;
    while (held)
        std::free(std::exchange(held, held->next));
    return inUse;
}
#endif
} // namespace gw::playtest
