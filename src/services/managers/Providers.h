#pragma once

#include "engine/scene/Component.h"
#include "services/managers/Ads.h"

// One vendor's integration behind a manager.
namespace Ostrel
{
class IProvider
{
public:
    virtual ~IProvider() = default;

    gw::Event<> Initialized;

    virtual void Initialize() = 0;
    virtual bool IsInitCompleted() const = 0;
};

class IAnalyticsProvider : public IProvider, public IEventLog
{};

class IAdProvider : public IProvider, public IAdSource
{
public:
    virtual void FireRewardedClosedEvent(bool success) = 0;
    virtual void FireInterstitialClosedEvent(bool success) = 0;
};

// What a provider that lives on a node derives from.
class BaseAnalyticsProvider : public gw::Component, public IAnalyticsProvider
{};

class BaseAdProvider : public gw::Component, public IAdProvider
{};
} // namespace Ostrel
