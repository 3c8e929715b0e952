#include "playtest/Heap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace gw::playtest
{
// The leak check waits for the heap to settle between weighings, so the weight must follow what is held, in
// every build it runs in (the address checker's allocator among them), and come back down when it is freed.
TEST(Heap, WeighsWhatIsHeldAndComesBackDownWhenItIsFreed)
{
    constexpr std::size_t blocks = 2000, blockBytes = 100, held = blocks * blockBytes;
    constexpr std::size_t slack = 64 * 1024;
    std::vector<std::unique_ptr<char[]>> kept;
    kept.reserve(blocks);

    const std::size_t before = HeapInUse();
    for (std::size_t i = 0; i < blocks; ++i)
    {
        kept.push_back(std::make_unique<char[]>(blockBytes));
        std::memset(kept.back().get(), static_cast<int>(i), blockBytes);
    }
    const std::size_t holding = HeapInUse();
    EXPECT_GE(holding, before + held);
    EXPECT_LE(holding, before + held + slack);

    kept.clear();
    EXPECT_LE(HeapInUse(), before + slack);
}
} // namespace gw::playtest
