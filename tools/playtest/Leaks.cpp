#include "engine/core/Log.h"
#include "game/menu/MainMenuManager.h"
#include "game/run/GameManager.h"
#include "game/run/OwedPrize.h"
#include "playtest/Commands.h"
#include "playtest/Heap.h"

#include <array>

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
