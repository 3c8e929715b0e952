/*
 * Plays the main menu's tutorial by tapping where its hand points. FollowTheHand returns the name
 * of what was under the fingertip, so a test reads as a route, such as Upgrades, Buy, Battle.
 * ExpectTheMenuIsFree ends in the game scene, so it comes last.
 */
#include "engine/input/PointerRouter.h"
#include "engine/ui/Image.h"
#include "game/support/MenuTest.h"
#include "game/tutorial/FTUEMetaManager.h"
#include "game/tutorial/Hand.h"

namespace gw
{
namespace
{
class MenuTutorial : public MenuTest
{
protected:
    MenuTutorial() { storedAtStart = {{"FTUECompleted", 1}}; }

    // Taps where the fingertip is, and gives the name of what lay there.
    std::string FollowTheHand()
    {
        const Vec2 fingertip = Scenes::Find<Hand>()->_hand->GetNode().Position();
        // The name is read before the tap, which may change what lies there.
        const std::string target = PointerRouter::NodeAt(fingertip)->Name();
        Tap(fingertip);
        StepSeconds(0.5f);
        return target;
    }

    void ExpectTheMenuIsFree()
    {
        EXPECT_FALSE(Scenes::Find<Hand>());
        EXPECT_TRUE(Menu().SettingsButton->IsRunning());
        Press("Start");
        EXPECT_TRUE(StepUntil([] { return Scenes::CurrentName() == "Game"; }, 1));
    }
};

TEST_F(MenuTutorial, LeadsThroughTheFreeSkillAndAllowsNothingElse)
{
    OpenMenu();
    EXPECT_FALSE(Menu().SettingsButton->IsRunning());
    // This press must do nothing, as the hand still points at Upgrades afterwards.
    Press("Start");
    EXPECT_EQ(FollowTheHand(), "Upgrades");
    Press("Battle");
    EXPECT_EQ(FollowTheHand(), "Buy");
    EXPECT_EQ(Preferences::GetInt("MetaUI_0", -1), 0);
    EXPECT_EQ(FollowTheHand(), "Battle");
    ExpectTheMenuIsFree();
}

TEST_F(MenuTutorial, AScrollWhileThePageSlidesInDoesNotHideTheSkill)
{
    std::vector<SkillTreeEntry> &skills = Config().skillTree.Entries;
    // Copies of the last skill make the list long enough to scroll.
    skills.resize(30, skills.back());
    OpenMenu();
    Tap(*Scenes::FindNode("Upgrades"));
    StepSeconds(0.15f);
    platform.TurnWheel(screenSize / 2.0f, -10);
    StepSeconds(0.5f);
    EXPECT_EQ(FollowTheHand(), "Buy");
}

TEST_F(MenuTutorial, SkipsThePurchaseWhenNothingCanBeBought)
{
    // The free skill is already bought and the next costs 20, so a player with no gold can buy
    // nothing.
    StoreBoughtSkills(1);
    OpenMenu();
    EXPECT_EQ(FollowTheHand(), "Upgrades");
    EXPECT_EQ(FollowTheHand(), "Battle");
    ExpectTheMenuIsFree();
}

TEST_F(MenuTutorial, LeftHalfWayItDoesNotComeBack)
{
    OpenMenu();
    FollowTheHand();
    StartIn(mainMenuScene);
    Step(2);
    EXPECT_FALSE(FTUEMetaManager::Phase3);
    ExpectTheMenuIsFree();
}
} // namespace
} // namespace gw
