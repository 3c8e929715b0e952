/*
 * Launches the game again and again to check how long the splash lasts and when the consent popup
 * holds it up. Install starts a fresh engine on a private copy of the test data, while the folder
 * of the saves stays the same through a test, so what one launch stores decides what the next one
 * does. The date comes from the platform's clock, which the tests move by whole days.
 */
#include "content/Content.h"
#include "engine/core/Clock.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "game/splash/GameLoader.h"
#include "platform/TemporaryFolder.h"
#include "services/consent/ConsentInitializer.h"
#include "services/consent/PrePermissionPopup.h"
#include "services/core/OstrelCore.h"
#include "services/managers/Dummies.h"
#include "support/EngineTest.h"

namespace gw
{
namespace
{
using namespace testing;
using Ostrel::ConsentInitializer;
using Ostrel::OstrelCore;

// In microseconds, the unit of the platform's clock: 24 * 3600 * 1'000'000.
constexpr std::int64_t day = 86'400'000'000;
const std::string timedOut = "[Analytics Event]: RemoteConfigTimedOut";

constexpr const char *popupOn = R"({"_showPrePermissionPopup": true})";

// A module that brings a remote configuration, which answers with each key's own name.
struct Remote : Ostrel::BaseInitializer, Ostrel::DummyRemoteConfigManager
{
    Ostrel::OstrelModuleKey ModuleKey() const override
    {
        return Ostrel::OstrelModuleKey::RemoteConfigManager;
    }
    // Waits for no other module, and InitStep finishes at once, so the configuration is there from
    // the start.
    std::vector<Ostrel::OstrelModuleKey> ModuleDependencies() const override { return {}; }
    void InitStep() override { FinalizeInit(); }
    bool IsInitalized() const override { return Finalized(); }
    std::string GetString(const std::string &key, const std::string &) const override { return key; }
};

class Splash : public EngineTest
{
protected:
    Splash()
    {
        // A copy, because Install rewrites the configuration inside it.
        std::filesystem::copy(GUNWALE_TEST_DATA, data.Path(), std::filesystem::copy_options::recursive);
        platform.saveFolder = saves.Path();
    }
    // The folders are members of this class and go before those of its base, so the engine has to
    // be shut down here, while they still exist.
    void TearDown() override { engine.reset(); }

    void Install(const char *configuration = "{}")
    {
        ReplaceEngine();
        // Drops the warnings of earlier launches, so that a test sees those of the current one.
        warnings.clear();
        data.Write("OstrelConfigs/AppConfiguration.json", configuration);
        AddContent(data.Path());
    }

    // From now.
    float SecondsToMenu()
    {
        // Uses real time, because the popup sets the time scale to 0 and the game's own clock
        // would stand still.
        const double began = Clock::RealNow();
        EXPECT_TRUE(StepUntil([] { return Scenes::CurrentName() == "MainMenu"; }));
        return static_cast<float>(Clock::RealNow() - began);
    }

    // One launch with the popup switched on; true when it came up, and was given the answer if there is one.
    bool IsAsked(const char *answer = nullptr, const char *configuration = popupOn)
    {
        Install(configuration);
        // Far longer than the splash takes by itself, so if it is still showing after this, the
        // popup is holding it. Without an answer the popup is left open when the next launch
        // begins.
        StepSeconds(10);
        if (Scenes::CurrentName() != "Splash")
            return false;
        if (answer)
        {
            Tap(*Scenes::FindNode(answer));
            EXPECT_NEAR(SecondsToMenu(), 1.2f, 0.1f);
            EXPECT_TRUE(
                OstrelCore::Instance()->IsModuleFinalized(Ostrel::OstrelModuleKey::ConsentInitializer));
        }
        return true;
    }

    TemporaryFolder data, saves;
};

TEST_F(Splash, GoesOnAfterTheLogoAndReportsOnlyARemoteConfigurationThatCameTooLate)
{
    struct Case
    {
        float logoSeconds, readyAfter, menuAfter;
        bool reported;
    };
    constexpr float never = 99;
    // The menu waits for the logo, and beyond it for the configuration, but for that no longer
    // than until second 1. So a logo of 0.5 ends at 0.7 if the configuration comes then, and at 1
    // if it never does. The timeout is reported only if nothing had arrived by the time the splash
    // was left.
    for (const Case &each :
         {Case{2, never, 2, true}, {2, 1.5f, 2, false}, {0.5f, never, 1, true}, {0.5f, 0.7f, 0.7f, false}})
    {
        Install();
        // The loader exists only after the first frame, and its duration has to be changed before
        // the logo has run out.
        Step();
        Scenes::Find<GameLoader>()->_splashDuration = each.logoSeconds;
        if (each.readyAfter != never)
        {
            StepSeconds(each.readyAfter);
            OstrelCore::RemoteConfigManager()->Initialized.Raise();
        }
        SecondsToMenu();
        EXPECT_NEAR(Clock::Now(), each.menuAfter, 0.08);
        EXPECT_THAT(warnings, Contains(timedOut).Times(each.reported ? 1 : 0));
    }
}

TEST_F(Splash, ReachesTheMenuEvenWhenTheServicesFailToStart)
{
    Install();
    // A second initializer for the same module makes the start of the services fail. The splash
    // must still take its usual two seconds.
    Templates::Add("Initializers/Twin", [](Node &root) { root.Add<ConsentInitializer>(); });
    EXPECT_NEAR(SecondsToMenu(), 2, 0.08f);
    // Quitting first means that an error raised during shutdown would be in the list as well,
    // where exactly one is expected.
    engine->Quit();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("two initializers")));
}

TEST_F(Splash, ThePopupHoldsTheSplashAndComesAtMostTwiceAndOnDifferentDays)
{
    EXPECT_FALSE(IsAsked(nullptr, R"({"_showPrePermissionPopup": true, "_useConsentFlow": false})"));
    // The first showing. The next launch is on the same day and does not ask, the one dated a day
    // earlier does, and that makes two, so no later day brings the popup back.
    EXPECT_TRUE(IsAsked("No"));
    EXPECT_FALSE(IsAsked());
    // A clock that was set back shows another day too.
    platform.unixMicroseconds -= day;
    EXPECT_TRUE(IsAsked());
    platform.unixMicroseconds += 2 * day;
    EXPECT_FALSE(IsAsked());
}

TEST_F(Splash, ThePopupTakesOneAnswerOnceItIsOpenAndGivesBackTheTimeScaleThatItFound)
{
    Install(popupOn);
    Step();
    Clock::SetTimeScale(0.5f);
    ASSERT_TRUE(StepUntil([] { return Clock::TimeScale() == 0; }));
    // The popup is up but still opening, so this Yes must be ignored: a second later nothing is
    // stored.
    StepSeconds(0.15f);
    Tap(*Scenes::FindNode("Yes"));
    StepSeconds(1);
    EXPECT_FALSE(Preferences::Has(ConsentInitializer::PrePopupAcceptKey));

    Tap(*Scenes::FindNode("No"));
    // Follows the No at once, before the popup has closed. The stored 0 shows that the first
    // answer stands.
    Tap(*Scenes::FindNode("Yes"));
    StepSeconds(0.5f);
    EXPECT_EQ(Preferences::GetInt(ConsentInitializer::PrePopupAcceptKey, -1), 0);
    // The scale from before the popup, not simply 1.
    EXPECT_EQ(Clock::TimeScale(), 0.5f);
    EXPECT_FALSE(Scenes::Find<Ostrel::PrePermissionPopup>());
}

TEST_F(Splash, ARemoteConfigurationThatIsReadyFromTheStartWordsThePopupAndDoesNotTimeOut)
{
    Install(popupOn);
    Templates::Add("Initializers/Remote", [](Node &root) { root.Add<Remote>(); });
    StepSeconds(2);
    // Remote answers with the key itself, so the text shows which key the popup asked for.
    EXPECT_EQ(Scenes::Find<Ostrel::PrePermissionPopup>()->_richText->Text(), "PrePermissionContent");
    Tap(*Scenes::FindNode("Yes"));
    SecondsToMenu();
    EXPECT_THAT(warnings, Not(Contains(timedOut)));
}

TEST_F(Splash, AnUnreadableDateAsksAgainAndAYesIsForGood)
{
    EXPECT_TRUE(IsAsked());
    // The popup was already shown today, so only a date that cannot be read, and is therefore not
    // taken for today, lets it come again. The count goes back to 0 to keep the limit of two out
    // of play.
    Preferences::SetText(ConsentInitializer::PrePopupShowDateKey, "13/45/99999");
    Preferences::SetInt(ConsentInitializer::PrePopupShowCountKey, 0);
    engine->Quit();
    EXPECT_TRUE(IsAsked("Yes"));
    EXPECT_THAT(warnings, Contains(HasSubstr("corrupted")));
    // A new day and just one showing counted: neither rule would stop the popup now, so it is the
    // Yes that does.
    platform.unixMicroseconds += day;
    EXPECT_FALSE(IsAsked());
}
} // namespace
} // namespace gw
