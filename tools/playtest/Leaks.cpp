#include "engine/core/Log.h"
#include "game/menu/MainMenuManager.h"
#include "game/run/OwedPrize.h"
#include "playtest/Commands.h"
#include "playtest/Logbook.h"

#include <malloc.h>

namespace gw::playtest
{
namespace
{
struct Weight
{
    Engine::Census census;
    std::size_t heapKilobytes;
};

Weight WeighMenuAfter(int runs, Session &session, const Logbook &logbook)
{
    constexpr float settleSeconds = 5;
    // A careless player buys no skills, so the menu stays the same.
    Player(session, Policy::Careless).PlayUntil([&] {
        return logbook.RunsEnded() >= runs && MainMenuManager::Instance() && !OwedPrize::IsPending();
    });
    session.Wait(settleSeconds);
    return {session.TakeCensus(), mallinfo2().uordblks / 1024};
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
    // Lists keep the room that their largest battle needed, and the logbook grows.
    constexpr std::size_t slackKilobytes = 256;
    Logbook logbook;
    Session session(options.seed);
    session.afterFrame = [&] { logbook.Watch(); };
    const Weight early = WeighMenuAfter(5, session, logbook);
    const Weight late = WeighMenuAfter(50, session, logbook);
    report = {{"after_5_runs", Describe(early)}, {"after_50_runs", Describe(late)}};
    if (late.census != early.census || late.heapKilobytes > early.heapKilobytes + slackKilobytes)
        Log::Error("the menu weighs more after 50 runs than after 5");
}
} // namespace gw::playtest
