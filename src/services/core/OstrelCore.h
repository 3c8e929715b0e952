#pragma once

#include "engine/Platform.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Singleton.h"
#include "services/core/BaseInitializer.h"
#include "services/managers/Ads.h"
#include "services/values/OstrelAppConfiguration.h"

#include <set>

namespace Ostrel
{
// The heart of the app services, kept across scenes. When it wakes it counts the session, picks a manager for
// each interface, starts the modules in the order of their dependencies and sends the session's first
// reports. After that it watches the network, and adds up the time of use whenever the game is paused or
// quits.
class OstrelCore final : public gw::Singleton<OstrelCore>
{
public:
    static constexpr const char *OstrelCustomIDPrefKey = "ostrel-custom-guid";

    explicit OstrelCore(std::optional<OstrelAppConfiguration> configuration)
        : _appConfiguration(std::move(configuration))
    {}

    static const std::optional<OstrelAppConfiguration> &Configuration()
    {
        return Instance()->_appConfiguration;
    }
    // All are null when the start-up ended early, and the consent manager also when no module serves as one.
    static IUIManager *UIManager() { return Instance()->_uiManager; }
    static IAnalyticsManager *AnalyticsManager() { return Instance()->_analyticsManager; }
    static IAdManager *AdManager() { return Instance()->_adManager; }
    static IConsentManager *ConsentManager() { return Instance()->_consentManager; }
    static IRemoteConfigManager *RemoteConfigManager() { return Instance()->_remoteConfigManager; }

    gw::Event<OstrelModuleKey> ModuleInitialized;
    gw::Event<gw::Reachability> NetworkReachabilityChanged;

    bool IsModuleFinalized(OstrelModuleKey moduleKey) const
    {
        return _finalizedInitializers.contains(moduleKey);
    }

    int SessionCount() const;
    void SetSessionCount(int count);
    // In seconds: of all finished stretches of use, of the one under way, and of both.
    float SavedSessionTime() const;
    void SetSavedSessionTime(float seconds);
    float CurrentSessionTime() const;
    float TotalPlayTime() const { return SavedSessionTime() + CurrentSessionTime(); }

    bool IsFirstSession() const { return _isFirstSession; }
    // Tells this install from others.
    const std::string &OstrelCustomID() const { return _ostrelCustomId; }
    gw::Reachability Reachability() const { return _reachability; }

private:
    struct Module
    {
        gw::Ref<BaseInitializer> initializer;
        std::vector<OstrelModuleKey> pendingDependencies;
    };

    void OnWake() override;
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnQuit() override;

    void CountSession();
    void GatherInitializers();
    void PickManagers();
    template <class Manager, class Fallback = void>
    Manager *Pick();
    void StartReadyInitializers();
    void OnModuleFinalized(BaseInitializer &initializer);

    void ReportSession();
    void ReportABTest();
    void ReportRetention();
    void EndStretch(const std::string &eventId);

    gw::Routine PollReachability();
    void CheckReachability();

    std::optional<OstrelAppConfiguration> _appConfiguration;
    // In the order of gathering.
    std::vector<Module> _modules;
    std::set<OstrelModuleKey> _finalizedInitializers;

    std::vector<IManager *> _activeManagers;
    std::vector<std::unique_ptr<IManager>> _dummies;
    IUIManager *_uiManager = nullptr;
    IAnalyticsManager *_analyticsManager = nullptr;
    IAdManager *_adManager = nullptr;
    IConsentManager *_consentManager = nullptr;
    IRemoteConfigManager *_remoteConfigManager = nullptr;

    // When the stretch of use began; none while the game is paused.
    std::optional<gw::DateTime> _sessionStartTime;
    bool _isFirstSession = false;
    std::string _ostrelCustomId;
    gw::Reachability _reachability = gw::Reachability::LocalAreaNetwork;
};
} // namespace Ostrel
