#include "content/Content.h"
#include "engine/core/Clock.h"
#include "engine/storage/Preferences.h"
#include "game/splash/GameLoader.h"
#include "platform/TemporaryFolder.h"
#include "services/consent/ConsentInitializer.h"
#include "services/core/OstrelCore.h"
#include "support/EngineTest.h"

namespace gw
{
namespace
{
using namespace testing;
using Ostrel::ConsentInitializer;
using Ostrel::OstrelCore;

constexpr std::int64_t day = 86'400'000'000;
const std::string timedOut = "[Analytics Event]: RemoteConfigTimedOut";

class Splash : public EngineTest
{
protected:
    Splash()
    {
        std::filesystem::copy(GUNWALE_TEST_DATA, data.Path(), std::filesystem::copy_options::recursive);
        platform.saveFolder = saves.Path();
    }
    void TearDown() override { engine.reset(); }

    void Install(const char *configuration = "{}")
    {
        ReplaceEngine();
        warnings.clear();
        data.Write("OstrelConfigs/AppConfiguration.json", configuration);
        AddContent(data.Path());
    }

    // From now.
    float SecondsToMenu()
    {
        const double began = Clock::RealNow();
        EXPECT_TRUE(StepUntil([] { return Scenes::CurrentName() == "MainMenu"; }));
        return static_cast<float>(Clock::RealNow() - began);
    }

    // One launch with the popup switched on; true when it came up, and was given the answer if there is one.
    bool IsAsked(const char *answer = nullptr)
    {
        Install(R"({"_showPrePermissionPopup": true})");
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
    for (const Case &each :
         {Case{2, never, 2, true}, {2, 1.5f, 2, false}, {0.5f, never, 1, true}, {0.5f, 0.7f, 0.7f, false}})
    {
        Install();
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
    Templates::Add("Initializers/Twin", [](Node &root) { root.Add<ConsentInitializer>(); });
    EXPECT_NEAR(SecondsToMenu(), 2, 0.08f);
    engine->Quit();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("two initializers")));
}

TEST_F(Splash, ThePopupHoldsTheSplashAndComesAtMostTwiceAndOnDifferentDays)
{
    EXPECT_TRUE(IsAsked("No"));
    EXPECT_FALSE(IsAsked());
    platform.unixMicroseconds += day;
    EXPECT_TRUE(IsAsked());
    platform.unixMicroseconds += day;
    EXPECT_FALSE(IsAsked());
}

TEST_F(Splash, AnUnreadableDateAsksAgainAndAYesIsForGood)
{
    EXPECT_TRUE(IsAsked());
    Preferences::SetText(ConsentInitializer::PrePopupShowDateKey, "13/45/99999");
    Preferences::SetInt(ConsentInitializer::PrePopupShowCountKey, 0);
    engine->Quit();
    EXPECT_TRUE(IsAsked("Yes"));
    EXPECT_THAT(warnings, Contains(HasSubstr("corrupted")));
    platform.unixMicroseconds += day;
    EXPECT_FALSE(IsAsked());
}
} // namespace
} // namespace gw
