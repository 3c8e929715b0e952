#include "engine/core/Log.h"
#include "game/menu/MainMenuManager.h"
#include "game/run/GameManager.h"
#include "game/run/OwedPrize.h"
#include "playtest/Commands.h"

#include <malloc.h>

#include <array>
#include <cstdlib>
#include <new>

namespace gw::playtest
{
namespace
{
// Counts the runs that have ended and keeps nothing else, so that it adds nothing to the heap that it weighs.
// (The logbook of the other commands keeps every wave, some 150 bytes a run.)
class RunCounter
{
public:
    void Watch()
    {
        const Ref<GameManager> game = GameManager::Instance();
        const bool ended = game && game->HasEnded();
        if (ended && !_ended)
            ++_runs;
        _ended = ended;
    }

    int RunsEnded() const { return _runs; }

private:
    int _runs = 0;
    bool _ended = false;
};

#if defined(__SANITIZE_ADDRESS__)
// The address checker brings an allocator of its own, which the C library's count knows nothing of (it reads
// 0, so the weighing below would never end). Its own count is of the bytes asked for and not yet freed, with
// no caches in it, so it is taken as it is.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

std::size_t HeapInUse()
{
    return __sanitizer_get_current_allocated_bytes();
}
#else
// The heap that the game holds, in bytes. The allocator keeps up to seven freed blocks of each size up to
// about a kilobyte for quick reuse and counts them as in use; they come and go with the last frees, and
// otherwise creep up over a long session, so they are taken out first. A block that comes from elsewhere than
// such a cache (and brings no others of its size into it) raises the count by its own size alone.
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

struct Weight
{
    int runs = 0;
    Engine::Census census;
    std::size_t heapKilobytes = 0;
};

Weight WeighMenuAfter(int runs, Session &session, const RunCounter &counter)
{
    constexpr float settleSeconds = 5;
    // A careless player buys no skills, so the menu stays the same.
    Player(session, Policy::Careless).PlayUntil([&] {
        return counter.RunsEnded() >= runs && MainMenuManager::Instance() && !OwedPrize::IsPending();
    });
    session.Wait(settleSeconds);
    return {runs, session.TakeCensus(), HeapInUse() / 1024};
}

Report Describe(const Weight &weight)
{
    const auto &[nodes, tweens, routines, subscriptions] = weight.census;
    return {{"nodes", nodes},
            {"tweens", tweens},
            {"routines", routines},
            {"subscribers", subscriptions},
            {"heap_kb", weight.heapKilobytes}};
}
} // namespace

void LookForLeaks(const Options &options, Report &report)
{
    // Lists keep the room that their largest battle needed, such as the physics' table of touching hulls and
    // the tweens' lists. That has come to a few kilobytes; a leak of a hundred bytes a run goes beyond it.
    constexpr std::size_t slackKilobytes = 16;
    // The last weighing shows that what grows at first levels off.
    constexpr std::array<int, 3> weighings{5, 50, 200};

    RunCounter counter;
    Session session(options.seed);
    session.afterFrame = [&] { counter.Watch(); };
    std::vector<Weight> weights;
    for (const int runs : weighings)
        weights.push_back(WeighMenuAfter(runs, session, counter));

    const Weight &early = weights.front();
    for (const Weight &weight : weights)
    {
        report[fmt::format("after_{}_runs", weight.runs)] = Describe(weight);
        if (weight.census != early.census || weight.heapKilobytes > early.heapKilobytes + slackKilobytes)
            Log::Error("the menu weighs more after {} runs than after {}", weight.runs, early.runs);
    }
}
} // namespace gw::playtest
