/*
 * Runs the start-up of the app services and keeps their session figures. OnWake sets the order:
 * count the session, gather the modules, pick and initialize the managers, start the modules and
 * send the reports. Modules are started in passes: when one finalizes, its key is struck from the
 * others' pending dependencies and the list is walked again. Afterwards the object polls the
 * network and adds each stretch of use to the saved play time. Sessions, first login and reported
 * retention days are kept in the preferences.
 */
#include "services/core/OstrelCore.h"

#include "engine/core/Log.h"
#include "engine/core/Machine.h"
#include "engine/scene/Template.h"
#include "engine/storage/Preferences.h"
#include "services/managers/Dummies.h"
#include "services/values/OstrelRemoteKeys.h"
#include "toolkit/TimeExtensions.h"

#include <cxxabi.h>
#include <limits>

namespace Ostrel
{
using gw::DateTime;
using gw::Log;
using gw::Preferences;

namespace
{
constexpr const char *sessionCountKey = "ostrel-sdk-session-count";
constexpr const char *sessionTimeKey = "ostrel-sdk-session-time";
constexpr const char *firstLoginKey = "ostrel-first-login";
constexpr int retentionDaysToReport[] = {0, 1, 3, 7};

std::string TypeNameOf(const BaseInitializer &initializer)
{
    // A reference to the base still yields the derived type here, as the class has virtual
    // methods. The demangled text is allocated with malloc, hence the deleter std::free; on
    // failure the raw name serves.
    const char *mangled = typeid(initializer).name();
    const std::unique_ptr<char, void (*)(void *)> name(
        abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : mangled;
}

int DaysSinceFirstLogin()
{
    const std::string stored = Preferences::GetText(firstLoginKey);
    // Only dates count: a first login at 23:50 and a start at 00:10 make 1 day. Unreadable text
    // gives 0.
    if (const std::optional<DateTime> firstLogin = DateTime::ParsePacked(stored))
        return (DateTime::UtcNow().Date() - firstLogin->Date()).Days();
    Log::Info("[Ostrel][Core] Can not parse the first login date: {}", stored);
    return 0;
}
} // namespace

void OstrelCore::OnWake()
{
    // A later core steps aside, so state and subscriptions stay with the first.
    if (Instance())
    {
        Remove();
        return;
    }
    TakeOverInstance();
    GetNode().KeepAcrossLoads();
    // A session counts even if the game is killed in it.
    Preferences::Flush();

    CountSession();
    if (!_appConfiguration)
        Log::Error(
            "[OSTREL][CORE] No app configuration is found in the project. Please create one under the path "
            "\"Resources/OstrelConfigs\" with the default name.");
    GatherInitializers();
    // Needs the gathered modules, as one of them may itself be a manager, like ConsentInitializer
    // for IConsentManager.
    PickManagers();
    for (IManager *manager : _activeManagers)
        manager->Initialize();
    StartReadyInitializers();
    ReportSession();
}

void OstrelCore::CountSession()
{
    // Read before the count goes up, as 0 marks the first session.
    _isFirstSession = SessionCount() == 0;
    if (!Preferences::HasText(OstrelCustomIDPrefKey))
    {
        const std::string identifier = gw::NewIdentifier();
        Log::Info("[GUID] New Guid created: {0}", identifier);
        Preferences::SetText(OstrelCustomIDPrefKey, identifier);
    }
    _ostrelCustomId = Preferences::GetText(OstrelCustomIDPrefKey);
    // The cap keeps the sum from overflowing: at the largest int, one is taken off and added
    // again.
    SetSessionCount(std::min(SessionCount(), std::numeric_limits<int>::max() - 1) + 1);
}

void OstrelCore::GatherInitializers()
{
    for (const gw::Template &source : gw::Templates::InFolder("Initializers"))
    {
        gw::Node &copy = source.Instantiate(&GetNode());
        const gw::Ref<BaseInitializer> initializer = copy.Get<BaseInitializer>();
        const OstrelModuleKey key = initializer->ModuleKey();
        Log::Info("[CORE] Found initializer: {} ({})", copy.Name(), TypeNameOf(*initializer));
        // The keys identify modules in dependencies and in the finalized set, so a duplicate would
        // make both ambiguous.
        if (std::ranges::any_of(_modules,
                                [key](const Module &each) { return each.initializer->ModuleKey() == key; }))
            throw std::invalid_argument(fmt::format("two initializers have the key {}", NameOf(key)));
        _modules.push_back({initializer, initializer->ModuleDependencies()});
    }
}

// Takes a manager from the child nodes, or else makes the fallback, which _dummies owns so that
// the pointer stays valid. Without a fallback the result may be null.
template <class Manager, class Fallback>
Manager *OstrelCore::Pick()
{
    Manager *manager = GetNode().GetInChildren<Manager>();
    if constexpr (!std::is_void_v<Fallback>)
        if (!manager)
            manager = static_cast<Manager *>(_dummies.emplace_back(std::make_unique<Fallback>()).get());
    if (manager)
        _activeManagers.push_back(manager);
    return manager;
}

void OstrelCore::PickManagers()
{
    _uiManager = Pick<IUIManager, DummyUIManager>();
    _analyticsManager = Pick<IAnalyticsManager, DummyAnalyticsManager>();
    _adManager = Pick<IAdManager, DummyAdManager>();
    _consentManager = Pick<IConsentManager>();
    _remoteConfigManager = Pick<IRemoteConfigManager, DummyRemoteConfigManager>();
}

// A module that finalizes at once runs this again from inside; the list itself never changes.
void OstrelCore::StartReadyInitializers()
{
    for (const auto &[initializer, pending] : _modules)
    {
        const std::string_view name = NameOf(initializer->ModuleKey());
        if (!pending.empty())
            Log::Info("[OSTREL] Skipping module initialization {0}. It has {1} more dependencies to be "
                      "initialized.",
                      name, pending.size());
        else if (initializer->Status == BaseInitializer::InitStatus::NotStarted)
        {
            Log::Info("[OSTREL] Starting initialization for {0}", name);
            // Comes before StartInit, which may finalize the module before it returns; a later
            // subscription would miss that.
            initializer->ModuleInitialized.Subscribe(*this, &OstrelCore::OnModuleFinalized);
            initializer->StartInit();
        }
    }
}

void OstrelCore::OnModuleFinalized(BaseInitializer &initializer)
{
    const OstrelModuleKey key = initializer.ModuleKey();
    initializer.ModuleInitialized.Unsubscribe(*this);
    Log::Info("[OSTREL] Finalized initialization for {0}", NameOf(key));
    _finalizedInitializers.insert(key);
    ModuleInitialized.Raise(key);

    // If AdManager waited only for ConsentInitializer, the latter's end would empty its list here,
    // and StartReadyInitializers below would then start it.
    for (auto &[other, pending] : _modules)
        if (const auto met = std::ranges::find(pending, key); met != pending.end())
            pending.erase(met);
    if (_finalizedInitializers.size() == _modules.size())
        Log::Info("[OSTREL] All modules are initialized. Module Count: {0}", _modules.size());
    else
        StartReadyInitializers();
}

void OstrelCore::ReportSession()
{
    if (_isFirstSession)
    {
        _analyticsManager->LogEvent({"FirstSession"});
        // Written once, before ReportRetention reads it, so the first session counts as day 0.
        if (!Preferences::Has(firstLoginKey))
            Preferences::SetText(firstLoginKey, gw::TimeExtensions::ToPrefString(DateTime::UtcNow()));
    }
    // The names of the test come from the remote configuration, so the report waits until that is
    // there.
    if (_remoteConfigManager->IsInitalized())
        ReportABTest();
    else
        _remoteConfigManager->Initialized.Subscribe(*this, &OstrelCore::ReportABTest);

    _sessionStartTime = DateTime::Now();
    _analyticsManager->LogEvent("NewSession",
                                {{"sessionCount", SessionCount()}, {"sessionTime", TotalPlayTime()}});
    ReportRetention();
}

void OstrelCore::ReportABTest()
{
    const std::string name = _remoteConfigManager->GetString(OstrelRemoteKeys::FIRName);
    const std::string variant = _remoteConfigManager->GetString(OstrelRemoteKeys::FIRVariant);
    if (!name.empty())
        _analyticsManager->LogEvent("abtest_start", {{"abtest_name", name}, {"abtest_variant", variant}});
}

void OstrelCore::ReportRetention()
{
    const int day = DaysSinceFirstLogin();
    Log::Info("[Ostrel][Core] Login at d{0}", day);
    // The day is part of the key, so several starts on day 3 send retention_3 once, and day 2
    // sends nothing.
    const std::string reportedKey = fmt::format("ostrel-retention-d{0}-reported", day);
    if (std::ranges::count(retentionDaysToReport, day) == 0 || Preferences::Has(reportedKey))
        return;
    Log::Info("[Ostrel][Core] Reporting d{0} retention", day);
    _analyticsManager->LogEvent({fmt::format("retention_{0}", day)});
    Preferences::SetInt(reportedKey, 1);
}

int OstrelCore::SessionCount() const
{
    return Preferences::GetInt(sessionCountKey);
}

void OstrelCore::SetSessionCount(int count)
{
    Preferences::SetInt(sessionCountKey, count);
}

float OstrelCore::SavedSessionTime() const
{
    return Preferences::GetFloat(sessionTimeKey);
}

void OstrelCore::SetSavedSessionTime(float seconds)
{
    Preferences::SetFloat(sessionTimeKey, seconds);
}

// The clock may have been set back meanwhile.
float OstrelCore::CurrentSessionTime() const
{
    return _sessionStartTime
               ? static_cast<float>(std::max((DateTime::Now() - *_sessionStartTime).TotalSeconds(), 0.0))
               : 0;
}

void OstrelCore::EndStretch(const std::string &eventId)
{
    // Read before the reset below, which keeps the stretch from being counted twice. With 100
    // seconds saved and a stretch of 20, the event carries 20 as sessionTime and 120 as time.
    const float stretch = CurrentSessionTime();
    SetSavedSessionTime(SavedSessionTime() + stretch);
    _sessionStartTime.reset();
    if (_analyticsManager)
        _analyticsManager->LogEvent(
            eventId, {{"sessionCount", SessionCount()}, {"sessionTime", stretch}, {"time", TotalPlayTime()}});
}

void OstrelCore::OnPause(bool paused)
{
    if (paused)
    {
        EndStretch("SessionTime");
        return;
    }
    // Time spent in pause is left out, as a new stretch begins here.
    _sessionStartTime = DateTime::Now();
    CheckReachability();
}

void OstrelCore::OnFocus(bool focused)
{
    if (focused)
        CheckReachability();
}

void OstrelCore::OnQuit()
{
    EndStretch("SessionTimeQuit");
}

void OstrelCore::OnStart()
{
    Run(PollReachability());
}

gw::Routine OstrelCore::PollReachability()
{
    constexpr float intervalSeconds = 3;
    CheckReachability();
    Log::Info("[INTERNET] Network reachability: {0}", gw::NameOf(_reachability));
    while (true)
    {
        co_await gw::WaitRealSeconds(intervalSeconds);
        CheckReachability();
    }
}

void OstrelCore::CheckReachability()
{
    const gw::Reachability now = gw::Machine::GetReachability();
    // The field starts as LocalAreaNetwork, so the first check raises the event only if the
    // network is something else.
    if (now == _reachability)
        return;
    Log::Info("[INTERNET] Network reachability changed from {0} to {1}", gw::NameOf(_reachability),
              gw::NameOf(now));
    // Stored first, so that listeners who ask Reachability get the new value.
    _reachability = now;
    NetworkReachabilityChanged.Raise(now);
}
} // namespace Ostrel
