/*
 * Plays one round trip, from the splash to the menu, into a battle and back, with nonsense in the
 * store. Each parameter is a single value that goes under all the listed keys, and its type picks
 * the overload of Store that writes it. Getting through is the main check: the waits fail if a
 * screen does not come up, and the gold shown in the menu may not be negative.
 */
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "game/hud/GameUIManager.h"
#include "game/menu/MainMenuManager.h"
#include "game/run/OwedPrize.h"
#include "game/ship/PlayerShipController.h"
#include "game/support/GameTest.h"
#include "game/tutorial/FTUEMetaManager.h"

#include <limits>
#include <variant>

namespace gw
{
namespace
{
using Value = std::variant<int, float, std::string>;

// Everything that is ever stored, but the two marks of the tutorials, which are either 1 or not.
const char *const keys[] = {"GOLD_KEY",
                            "CurrentWorldIndex",
                            "CurrentWaveIndex",
                            "WorldLocked_0",
                            "WorldLocked_1",
                            "world_1_grid_purchases",
                            "world_1_reroll_purchases",
                            "MetaUI_0",
                            "MetaUI_1",
                            "HapticsEnabled",
                            "SoundsEnabled",
                            "unit_save",
                            "ship_save",
                            "OwedPrizeGold",
                            "OwedPrizeWorld",
                            "ostrel-sdk-session-count",
                            "ostrel-sdk-session-time",
                            "ostrel-custom-guid",
                            "ostrel-first-login",
                            "ostrel-retention-d0-reported",
                            "ostrel-prepopup-accepted",
                            "ostrel-prepopup-show-count",
                            "ostrel-prepopup-show-date"};

void Store(const char *key, int value)
{
    Preferences::SetInt(key, value);
}
void Store(const char *key, float value)
{
    Preferences::SetFloat(key, value);
}
void Store(const char *key, const std::string &value)
{
    Preferences::SetText(key, value);
}

class TamperedStore : public GameTest, public testing::WithParamInterface<Value>
{
protected:
    // A failed ASSERT leaves only this helper, not the test that called it, so a caller with more
    // to do has to wrap the call in ASSERT_NO_FATAL_FAILURE.
    void ReachQuietMenu()
    {
        ASSERT_TRUE(StepUntil([] { return MainMenuManager::Instance() && !OwedPrize::IsPending(); }));
        StepSeconds(3);
        EXPECT_GE(MainMenuManager::Instance()->Gold(), 0);
    }
};

TEST_P(TamperedStore, StillPlaysFromTheSplashThroughARunAndBack)
{
    // Within one run of the test all keys share one type, so a key that is read as a number may
    // hold a text, and the other way round.
    Scenes::AddInitializer([] {
        for (const char *key : keys)
            std::visit([key](const auto &value) { Store(key, value); }, GetParam());
    });
    ASSERT_NO_FATAL_FAILURE(ReachQuietMenu());
    Tap(*Scenes::Find<FTUEMetaManager>()->StartButton);
    ASSERT_TRUE(StepUntil([] { return GameManager::Instance() && Game().CurrentPhase(); }));
    StartBattle();
    // Ends the run by a loss; the button under VictoryUI leads back to the menu from there as
    // well.
    Ship().TakeDamage(1'000'000);
    StepSeconds(3);
    Tap(*Hud().VictoryUI->GetInChildren<Button>());
    ReachQuietMenu();
    engine->Quit();
}

// The limits of int provoke overflow in sums, and a NaN makes comparisons such as value < 0 false,
// so a plain range check lets it pass.
INSTANTIATE_TEST_SUITE_P(UnderEveryKey, TamperedStore,
                         testing::Values(std::numeric_limits<int>::min(), -1, std::numeric_limits<int>::max(),
                                         std::numeric_limits<float>::max(),
                                         std::numeric_limits<float>::quiet_NaN(), "", "{\xff\n"));
} // namespace
} // namespace gw
