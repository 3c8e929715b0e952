#pragma once

#include "engine/core/Event.h"
#include "services/values/OstrelAnalyticsEvent.h"

// What the app services ask of a vendor. The core uses a component under it that implements one of these, and
// a dummy where there is none.
namespace Ostrel
{
class IManager
{
public:
    virtual ~IManager() = default;

    // Raised when it is ready.
    gw::Event<> Initialized;

    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual bool IsInitalized() const = 0;
};

// Takes analytics events, for managers and providers alike.
class IEventLog
{
public:
    virtual void LogEvent(const OstrelAnalyticsEvent &evnt) = 0;
    virtual void LogEvent(const std::string &eventId, const OstrelParams &parameters, float value = 0)
    {
        LogEvent({eventId, value, parameters});
    }

protected:
    ~IEventLog() = default;
};

class IAnalyticsManager : public IManager, public IEventLog
{};

enum class RemoteConfigMode
{
    DefaultParameter,
    Local,
    Remote
};

class IRemoteConfigManager : public IManager
{
public:
    virtual RemoteConfigMode GetMode() const = 0;
    virtual void SetMode(RemoteConfigMode mode) = 0;
    virtual bool HasKey(const std::string &key) const = 0;
    virtual bool GetBool(const std::string &key, bool defaultValue = false) const = 0;
    virtual int GetInt(const std::string &key, int defaultValue = 0) const = 0;
    virtual float GetFloat(const std::string &key, float defaultValue = 0) const = 0;
    virtual std::string GetString(const std::string &key, const std::string &defaultValue = "") const = 0;
};

class IUIManager : public IManager
{
public:
    virtual void LevelEnd() = 0;
};

// The system's answer to a request for tracking.
enum class ATTResponseStatus
{
    Authorized,
    DeniedOrRestricted,
    NotDetermined,
    Incompatible,
    Other
};

class IConsentManager : public IManager
{
public:
    gw::Event<ATTResponseStatus> ATTResponse;

    virtual ATTResponseStatus ATTStatus() const = 0;
};
} // namespace Ostrel
