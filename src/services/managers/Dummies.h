/*
 * Implements the manager interfaces with no vendor behind them. The Dummy template supplies the
 * three IManager methods once, so a manager built on it overrides only what its own interface
 * adds, plus Initialize where it logs a line. Direct calls are answered at once, but code that
 * waits for Initialized or polls IsInitalized gets nothing from a dummy.
 */
#pragma once

#include "services/managers/Ads.h"

// The managers that serve where no vendor's does.
namespace Ostrel
{
// A dummy holds nothing and never becomes ready.
template <class Manager>
class Dummy : public Manager
{
public:
    // Has a body so that a manager without its own version, such as DummyRemoteConfigManager, can
    // still be instantiated.
    void Initialize() override {}
    void Dispose() override {}
    bool IsInitalized() const override { return false; }
};

class DummyUIManager : public Dummy<IUIManager>
{
public:
    void Initialize() override;
    void LevelEnd() override;
};

// Writes each event to the log.
class DummyAnalyticsManager : public Dummy<IAnalyticsManager>
{
public:
    using IAnalyticsManager::LogEvent;

    void Initialize() override;
    // The using-declaration above keeps the overload that takes an id and parameters visible,
    // which this override would otherwise hide. That overload packs its arguments into an event
    // and ends up here.
    void LogEvent(const OstrelAnalyticsEvent &evnt) override;
};

// Every ad is available, and is over successfully at once.
class DummyAdManager : public Dummy<IAdManager>
{
public:
    void Initialize() override;
    bool IsRewardedAvailable() const override { return true; }
    void ShowRewardedVideo(const std::string &placement = "",
                           const RewardedVideoResult &callback = {}) override;
    bool IsInterstitialAvailable() const override { return true; }
    void ShowInterstitial(const std::string &placement = "",
                          const InterstitialVideoResult &callback = {}) override;
    void LoadInterstitial() override {}
    void LoadBanner(const std::string &, float) override {}
    void DestroyBanner() override {}
    void ToggleBanner(bool) override {}
    void ToggleNoAds(bool) override {}
    bool NoAdsEnabled() const override { return false; }
    void ShowAd() {}
};

// Answers with the caller's defaults.
class DummyRemoteConfigManager : public Dummy<IRemoteConfigManager>
{
public:
    // Fixed, whatever was passed to SetMode, since that call is ignored.
    RemoteConfigMode GetMode() const override { return RemoteConfigMode::DefaultParameter; }
    void SetMode(RemoteConfigMode) override {}
    bool HasKey(const std::string &) const override { return false; }
    bool GetBool(const std::string &, bool defaultValue) const override { return defaultValue; }
    int GetInt(const std::string &, int defaultValue) const override { return defaultValue; }
    float GetFloat(const std::string &, float defaultValue) const override { return defaultValue; }
    std::string GetString(const std::string &, const std::string &defaultValue) const override
    {
        return defaultValue;
    }
};
} // namespace Ostrel
