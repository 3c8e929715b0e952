/*
 * Declares what an ad source offers, as calls to make and events to listen to, and builds the ad
 * manager's interface on it. Callers ask whether an ad is available, show it, and learn the
 * outcome from the callback or the events.
 */
#pragma once

#include "services/managers/Managers.h"

namespace Ostrel
{
enum class AdRevenueSource
{
    IronSource,
    AppLovinMAX
};

// One paid showing of an ad.
struct ImpressionData
{
    AdRevenueSource source = AdRevenueSource::IronSource;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string adunit;
    std::string placement;
};

using RewardedVideoResult = std::function<void(bool success)>;
using InterstitialVideoResult = std::function<void(bool success)>;

// Shows ads and tells what becomes of them, for managers and providers alike.
class IAdSource
{
public:
    virtual bool IsRewardedAvailable() const = 0;
    // The defaults of a virtual method come from the type that the caller sees, so an override
    // should repeat these or give none. An empty callback is allowed, and calling one throws, so
    // test it first.
    virtual void ShowRewardedVideo(const std::string &placement = "",
                                   const RewardedVideoResult &callback = {}) = 0;
    virtual bool IsInterstitialAvailable() const = 0;
    virtual void ShowInterstitial(const std::string &placement = "",
                                  const InterstitialVideoResult &callback = {}) = 0;
    virtual void LoadInterstitial() = 0;
    // The interval is in seconds.
    virtual void LoadBanner(const std::string &placement = "", float bannerRefreshInterval = 60) = 0;
    virtual void DestroyBanner() = 0;
    virtual void ToggleBanner(bool show) = 0;

    gw::Event<bool> RewardedVideoAvailabilityChanged;
    gw::Event<> RewardedVideoOpened;
    gw::Event<bool> RewardedVideoClosed;
    // These two carry the placement.
    gw::Event<const std::string &> RewardedVideoRewarded;
    gw::Event<const std::string &> RewardedVideoClicked;
    gw::Event<> InterstitialReady;
    gw::Event<> InterstitialLoadFailed;
    gw::Event<> InterstitialOpened;
    gw::Event<bool> InterstitialClosed;
    gw::Event<> InterstitialClicked;
    gw::Event<> BannerLoaded;
    gw::Event<> BannerLoadFailed;
    gw::Event<> BannerClicked;
    gw::Event<> BannerLeftApplication;
    gw::Event<bool> BannerVisibilityChanged;
    // Listeners get a reference; whoever needs the data after the event must copy it.
    gw::Event<const ImpressionData &> ImpressionSuccess;

protected:
    // Protected and not virtual, so no one can delete a source through this interface.
    ~IAdSource() = default;
};

class IAdManager : public IManager, public IAdSource
{
public:
    virtual void ToggleNoAds(bool noAds) = 0;
    virtual bool NoAdsEnabled() const = 0;
};
} // namespace Ostrel
