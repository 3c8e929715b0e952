/*
 * Launches the services core in a host scene and checks sessions, retention, module start order,
 * consent, reachability and the dummy managers. Launching again acts as a restart of the app: the
 * engine is replaced while the save folder stays, so counts and dates carry over. A recorder in
 * the scene copies each analytics event into a list owned by the fixture, which is emptied at
 * every launch. Tests drive time either through ordinary steps or through jumps of the wall clock
 * that come with a platform event.
 */
#include "engine/core/AssetError.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/storage/Preferences.h"
#include "platform/TemporaryFolder.h"
#include "services/consent/ConsentInitializer.h"
#include "services/core/OstrelCore.h"
#include "services/managers/Dummies.h"
#include "support/EngineTest.h"

namespace Ostrel
{
namespace
{
using namespace gw;
using namespace testing;
using Key = OstrelModuleKey;
using Kind = PlatformEvent::Kind;

constexpr std::int64_t second = 1'000'000;
constexpr std::int64_t hour = 3600 * second;

struct Recorder : Component, DummyAnalyticsManager
{
    explicit Recorder(std::vector<OstrelAnalyticsEvent> &into) : events(into) {}
    void LogEvent(const OstrelAnalyticsEvent &evnt) override { events.push_back(evnt); }

    // Refers to the fixture's list, which must therefore outlive the engine that owns this
    // component.
    std::vector<OstrelAnalyticsEvent> &events;
};

struct Experiment : Component, DummyRemoteConfigManager
{
    std::string GetString(const std::string &key, const std::string &) const override
    {
        // Answers one key with the test's name and any other key with the variant.
        return key == "FIRName" ? "tides" : "B";
    }
    bool IsInitalized() const override { return ready; }

    bool ready = false;
};

// A module whose needs the test chooses. If it is not instant, it stays unfinalized until the test
// calls FinalizeInit.
struct Module : BaseInitializer
{
    Module(Key itsKey, std::vector<Key> itsNeeds, bool isInstant)
        : key(itsKey), needs(std::move(itsNeeds)), instant(isInstant)
    {}
    Key ModuleKey() const override { return key; }
    std::vector<Key> ModuleDependencies() const override { return needs; }
    void InitStep() override
    {
        if (instant)
            FinalizeInit();
    }

    Key key;
    std::vector<Key> needs;
    bool instant;
};

class Services : public EngineTest
{
protected:
    Services() { platform.saveFolder = saves.Path(); }
    // The engine belongs to the base class and would otherwise outlive this class's members, to
    // which the recorder refers.
    void TearDown() override { engine.reset(); }

    static void AddModule(const std::string &name, Key key, std::vector<Key> needs, bool instant = true)
    {
        // Captures copies, because the template is built after this function has returned.
        Templates::Add("Initializers/" + name, [=](Node &root) { root.Add<Module>(key, needs, instant); });
    }

    void Launch(const std::function<void(Node &)> &prepare = [](Node &) {})
    {
        if (OstrelCore::Instance())
        {
            engine->Quit();
            ReplaceEngine();
        }
        events.clear();
        // The scene refers to prepare, which lives only as long as this call, so it must not be
        // loaded again after Launch returns.
        Scenes::Add("Host", [&] {
            Node &host = Node::Create("Ostrel");
            host.Add<OstrelCore>(configuration);
            host.AddChild("Analytics").Add<Recorder>(events);
            prepare(host);
        });
        Start();
    }

    std::vector<std::string> EventIds() const
    {
        std::vector<std::string> ids;
        for (const OstrelAnalyticsEvent &each : events)
            ids.push_back(each.EventId);
        return ids;
    }

    // Jumps the wall clock, then steps a frame of no length, so that the event is handled with no
    // other time passing. Frames keep that length until a test sets another.
    void After(std::int64_t microseconds, Kind kind)
    {
        platform.unixMicroseconds += microseconds;
        platform.frameSeconds = 0;
        platform.Send({kind});
        Step();
    }

    TemporaryFolder saves;
    std::optional<OstrelAppConfiguration> configuration{std::in_place};
    std::vector<OstrelAnalyticsEvent> events;
};

TEST_F(Services, SessionsAreCountedAndEachRetentionDayIsReportedOnce)
{
    Launch();
    const std::string identifier = OstrelCore::Instance()->OstrelCustomID();
    EXPECT_THAT(EventIds(), ElementsAre("FirstSession", "NewSession", "retention_0"));

    // It began at noon, and days go by the calendar.
    const std::int64_t firstLogin = platform.unixMicroseconds;
    // From noon, 11 hours end at 23:00 on the same day, while 13 hours end at 01:00 on day 1. At
    // 30 hours it is still day 1, which has been reported. Days 2 and 8 have no report of their
    // own, and neither has a clock set back before the first login.
    const std::pair<int, std::string> visits[] = {{11, ""},  {13, "retention_1"}, {30, ""},
                                                  {48, ""},  {72, "retention_3"}, {168, "retention_7"},
                                                  {192, ""}, {-100, ""}};
    for (const auto &[hours, retention] : visits)
    {
        // Restarts by hand, so that the clock moves only after the old engine has quit.
        engine->Quit();
        ReplaceEngine();
        platform.unixMicroseconds = firstLogin + hours * hour;
        Launch();
        EXPECT_EQ(EventIds().back(), retention.empty() ? "NewSession" : retention) << hours;
    }
    EXPECT_EQ(OstrelCore::Instance()->OstrelCustomID(), identifier);
    // The first launch and the eight visits.
    EXPECT_EQ(Preferences::GetInt("ostrel-sdk-session-count"), 9);
}

TEST_F(Services, OnlyTimeOfUseIsAddedUp)
{
    Launch();
    After(30 * second, Kind::Paused);
    EXPECT_EQ(events.back().Parameters,
              OstrelParams({{"sessionCount", 1}, {"sessionTime", 30.0}, {"time", 30.0}}));
    After(hour, Kind::Resumed);
    // The clock runs backwards during use, which must not take anything off the total.
    After(-5 * hour, Kind::Paused);
    After(hour, Kind::Resumed);
    After(5 * second, Kind::Paused);
    // This hour passes while paused, so quitting adds nothing and the next session starts from 30
    // + 5 = 35 seconds.
    After(hour, Kind::Quit);
    EXPECT_EQ(events.back().EventId, "SessionTimeQuit");
    ReplaceEngine();
    Launch();
    EXPECT_EQ(events.front().Parameters, OstrelParams({{"sessionCount", 2}, {"sessionTime", 35.0}}));
}

TEST_F(Services, AFirstLoginThatIsNoDateCountsAsDayZeroAndIsLeftAlone)
{
    // A word, an empty text, a number that fits in 64 bits but is far beyond any date, and one
    // that does not fit.
    for (const std::string stored : {"soon", "", "4611686018427387903", "99999999999999999999"})
    {
        infos.clear();
        // Stored while the new scene is being built, after Launch has quit the engine before it.
        Launch([&](Node &) { Preferences::SetText("ostrel-first-login", stored); });
        EXPECT_THAT(infos, Contains("[Ostrel][Core] Login at d0"));
        EXPECT_EQ(Preferences::GetText("ostrel-first-login"), stored);
    }
}

TEST_F(Services, AModuleStartsWhenAllThatItNeedsHaveFinalized)
{
    // A needs B and C, and B needs D. D does not finalize by itself, so only C can finish at
    // launch.
    AddModule("A", Key::AdManager, {Key::AnalyticsManager, Key::Custom});
    AddModule("B", Key::AnalyticsManager, {Key::RemoteConfigManager});
    AddModule("C", Key::Custom, {});
    AddModule("D", Key::RemoteConfigManager, {}, false);
    Launch();
    OstrelCore &core = *OstrelCore::Instance();
    EXPECT_TRUE(core.IsModuleFinalized(Key::Custom));
    // A module that has already started refuses to start again.
    EXPECT_FALSE(Scenes::FindNode("C")->Get<Module>()->StartInit());

    std::vector<Key> order;
    core.ModuleInitialized.Subscribe(core, [&](Key key) { order.push_back(key); });
    Scenes::FindNode("D")->Get<Module>()->FinalizeInit();
    // Finalizing D sets off the whole chain within that one call: D, then B, then A.
    EXPECT_THAT(order, ElementsAre(Key::RemoteConfigManager, Key::AnalyticsManager, Key::AdManager));
    EXPECT_THAT(infos, Contains("[OSTREL] All modules are initialized. Module Count: 4").Times(1));
}

TEST_F(Services, TheABTestIsReportedWhenTheRemoteConfigurationBecomesReady)
{
    Launch([](Node &host) { host.Add<Experiment>(); });
    EXPECT_THAT(EventIds(), Not(Contains("abtest_start")));
    // Until now the configuration was not ready, so no test could be reported; the signal alone
    // brings the event.
    OstrelCore::RemoteConfigManager()->Initialized.Raise();
    EXPECT_EQ(events.back().Parameters, OstrelParams({{"abtest_name", "tides"}, {"abtest_variant", "B"}}));

    Launch([](Node &host) { host.Add<Experiment>().ready = true; });
    // When the configuration is ready from the start, the report comes ahead of the session. There
    // is no FirstSession, since the saves of the first launch remain.
    EXPECT_THAT(EventIds(), ElementsAre("abtest_start", "NewSession"));
}

TEST_F(Services, ASecondCoreRemovesItselfAndCountsNothing)
{
    Launch();
    const gw::Ref<OstrelCore> first = OstrelCore::Instance();
    Templates::Add("Twin", [&](Node &root) { root.Add<OstrelCore>(configuration); });
    const gw::Ref<Node> twin = Templates::Get("Twin").Instantiate();
    Step();
    // Only the second core goes; the node it was on is still there to be asked.
    EXPECT_FALSE(twin->Get<OstrelCore>());
    EXPECT_EQ(OstrelCore::Instance(), first);
    EXPECT_EQ(first->SessionCount(), 1);
}

TEST_F(Services, ReachabilityIsPolledEveryThreeSecondsAndOnFocus)
{
    platform.reachability = Reachability::NotReachable;
    Launch();
    Step();
    const OstrelCore &core = *OstrelCore::Instance();
    platform.reachability = Reachability::CarrierDataNetwork;
    // Stops just short of the three seconds, and the 0.2 below carries it past them.
    StepSeconds(2.9f);
    EXPECT_EQ(core.Reachability(), Reachability::NotReachable);
    StepSeconds(0.2f);
    EXPECT_EQ(core.Reachability(), Reachability::CarrierDataNetwork);
    platform.reachability = Reachability::LocalAreaNetwork;
    // No time passes here, so the change can only be noticed because of the focus. It is the third
    // one logged, after the first reading and the carrier network.
    After(0, Kind::FocusGained);
    EXPECT_THAT(infos, Contains(StartsWith("[INTERNET] Network reachability changed")).Times(3));
}

TEST_F(Services, ConsentFinalizesWithoutAConfigurationOrAPopupTemplate)
{
    // First no configuration at all, then one that asks for a popup with no template to show. Both
    // must finalize, or modules that depend on consent would wait for ever.
    for (const auto &given : {std::optional<OstrelAppConfiguration>(), {{.ShowPrePermissionPopup = true}}})
    {
        ReplaceEngine();
        configuration = given;
        Templates::Add("Initializers/Consent", [](Node &root) { root.Add<ConsentInitializer>(); });
        Launch();
        EXPECT_EQ(OstrelCore::ConsentManager()->ATTStatus(), ATTResponseStatus::Incompatible);
        EXPECT_TRUE(OstrelCore::Instance()->IsModuleFinalized(Key::ConsentInitializer));
    }
    // One message from each round: the absent configuration is an error, the absent template only
    // a warning.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No app configuration")));
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("no template")));
}

TEST_F(Services, TheConfigurationMayBeAbsentButNotMalformed)
{
    const auto load = [&] { return OstrelAppConfiguration::Load(saves.Path()); };
    // No file has been written yet, which gives an empty result and no exception.
    EXPECT_FALSE(load());
    saves.Write("OstrelConfigs/AppConfiguration.json",
                R"({"_environment": "Sandbox", "_useConsentFlow": false})");
    EXPECT_EQ(load()->Environment, Environment::Sandbox);
    EXPECT_FALSE(load()->UseConsentFlow);
    // Cut off, not an object, a number in place of a flag, and an unknown key: each must be
    // refused with the file's name.
    for (const char *broken : {"{", "[]", R"({"_useConsentFlow": 1})", R"({"_typo": true})"})
    {
        saves.Write("OstrelConfigs/AppConfiguration.json", broken);
        EXPECT_THAT(load, ThrowsMessage<AssetError>(HasSubstr("AppConfiguration.json"))) << broken;
    }
}

TEST_F(Services, TheDummiesLogEventsAndRewardAtOnce)
{
    DummyAnalyticsManager().LogEvent("Dive", {{"depth", 3}});
    // The log shows the parameter's type name and not its value.
    EXPECT_THAT(warnings, ElementsAre("[Analytics Event]: Dive:Ostrel.Common.Interfaces.OstrelParam"));

    DummyAdManager ads;
    Object listener;
    std::string heard;
    ads.RewardedVideoClosed.Subscribe(listener, [&](bool) { heard += " closed"; });
    ads.RewardedVideoRewarded.Subscribe(listener, [&](const std::string &placement) { heard += placement; });
    ads.ShowRewardedVideo("port", [&](bool success) { heard += success ? " paid" : ""; });
    // All three are heard within the call, with no step between: the reward first, then the
    // closing, then the caller's own callback.
    EXPECT_EQ(heard, "port closed paid");
}
} // namespace
} // namespace Ostrel
