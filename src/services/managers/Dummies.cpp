/*
 * Writes log lines in place of real work and answers ad requests on the spot: the events are
 * raised and the callback run before the call returns. No Initialize here raises Initialized or
 * makes IsInitalized true.
 */
#include "services/managers/Dummies.h"

#include "engine/core/Log.h"

namespace Ostrel
{
using gw::Log;

void DummyUIManager::Initialize()
{
    Log::Info("Dummy UI Manager initialized.");
}

void DummyUIManager::LevelEnd()
{
    Log::Info("Dummy UI");
}

void DummyAnalyticsManager::Initialize()
{
    Log::Info("Dummy Analytics Manager Initialized.");
}

// A parameter has no text form, so only its type shows, and no value ever reaches the log.
void DummyAnalyticsManager::LogEvent(const OstrelAnalyticsEvent &evnt)
{
    std::string line = "[Analytics Event]: " + evnt.EventId;
    // An event with two parameters gets the suffix twice; its Value is not written.
    for (std::size_t i = 0; i < evnt.Parameters.size(); ++i)
        line += ":Ostrel.Common.Interfaces.OstrelParam";
    Log::Write(gw::Severity::Warning, line);
}

void DummyAdManager::Initialize()
{
    Log::Info("Dummy Ad Manager Initialization.");
}

void DummyAdManager::ShowRewardedVideo(const std::string &placement, const RewardedVideoResult &callback)
{
    // The reward is raised before the close, and the callback runs last. It may be empty, hence
    // the test.
    RewardedVideoRewarded.Raise(placement);
    RewardedVideoClosed.Raise(true);
    if (callback)
        callback(true);
}

void DummyAdManager::ShowInterstitial(const std::string &, const InterstitialVideoResult &callback)
{
    InterstitialClosed.Raise(true);
    if (callback)
        callback(true);
}
} // namespace Ostrel
