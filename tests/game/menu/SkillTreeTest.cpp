/*
 * Opens the upgrades page with a chosen number of bought skills and amount of gold, then checks
 * prices, purchases, the badge and scrolling. Skills are bought in order, so the number bought is
 * also the index of the next one for sale. Any change to the tree's config has to precede
 * OpenTree, which builds the page from it.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/menu/ScrollSnap.h"
#include "game/progress/UnitManager.h"
#include "game/support/MenuTest.h"
#include "platform/TemporaryFolder.h"

namespace gw
{
namespace
{
class SkillTree : public MenuTest
{
protected:
    void OpenTree(int bought, int gold)
    {
        StoreBoughtSkills(bought);
        OpenMenu(gold);
        Press("Upgrades");
    }

    static void LengthenTree(int entries)
    {
        // The added entries are copies of the last one.
        Config().skillTree.Entries.resize(entries, Config().skillTree.Entries.back());
    }

    static float MachineGunCooldown()
    {
        return UnitManager::StatsOf(Config().items.Get("machine_gun"), 0).Cooldown;
    }
    static bool BadgeShows() { return Menu().MetaButtonNotification->IsActive(); }
    static ScrollView &Page() { return *Menu().scrollSnap->scrollRect; }

    TemporaryFolder saves;
};

TEST_F(SkillTree, AFreshTreeOffersOnlyItsFirstSkillForFree)
{
    OpenTree(0, 0);
    EXPECT_EQ(Preferences::GetInt("MetaUI_3"), -1);
    EXPECT_TRUE(Scenes::FindNode("FreeText"));
    EXPECT_FALSE(Skill(0)._upgradePriceText->IsRunning());
    EXPECT_FALSE(Skill(1)._upgradeButton->IsRunning());
    EXPECT_TRUE(BadgeShows());
    EXPECT_EQ(Page().VerticalPosition(), 1);
}

TEST_F(SkillTree, ASkillIsForSaleFromExactlyItsPrice)
{
    // The skill at index 2 costs 40, so 39 is one short.
    OpenTree(2, 39);
    EXPECT_TRUE(Skill(1)._checkmarkIcon->IsRunning());
    EXPECT_EQ(Skill(2)._upgradePriceText->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_FALSE(BadgeShows());
    Press("Buy");
    // Calling the handler directly goes past the button, and the purchase must still be refused.
    Tree().OnUpgradePurchased(Skill(2));
    EXPECT_EQ(Menu().Gold(), 39);

    // The price changes colour as soon as the gold does, without the page being reopened.
    Menu().SetGold(40);
    EXPECT_EQ(Skill(2)._upgradePriceText->GetColor(), colors::white);
    Press("Buy");
    EXPECT_EQ(Menu().Gold(), 0);
    EXPECT_EQ(Tree().NextUpgradeUI(), &Skill(3));
}

TEST_F(SkillTree, ASecondClickBuysNothingAndAKillDuringTheAnimationLosesNothing)
{
    platform.saveFolder = saves.Path();
    OpenTree(2, 100);
    const float before = MachineGunCooldown();
    Tap(*Skill(2)._upgradeButton);
    // One purchase leaves 60 of the 100 gold; a second one at the same price would leave 20.
    Tap(*Skill(2)._upgradeButton);
    // The missing checkmark proves that the animation is still running when the game is killed.
    ASSERT_FALSE(Skill(2)._checkmarkIcon->IsRunning());

    Relaunch();
    StartIn(mainMenuScene);
    Step();
    EXPECT_EQ(Menu().Gold(), 60);
    EXPECT_FLOAT_EQ(MachineGunCooldown(), before * 0.9f);
    EXPECT_EQ(Tree().NextUpgradeUI(), &Skill(3));
}

TEST_F(SkillTree, ATreeThatIsBoughtOutShowsNoBadge)
{
    // Three of the four skills are bought, so one more purchase empties the tree.
    OpenTree(3, 500);
    EXPECT_TRUE(BadgeShows());
    Press("Buy");
    EXPECT_FALSE(BadgeShows());

    StartIn(mainMenuScene);
    Step();
    // There is plenty of gold again, so only the lack of skills can keep the badge hidden.
    Menu().SetGold(900);
    Press("Upgrades");
    EXPECT_FALSE(BadgeShows());
    EXPECT_FALSE(Scenes::FindNode("Buy"));
}

TEST_F(SkillTree, ALongTreeOpensOnItsNextSkillAndFollowsPurchasesUntilThePlayerScrolls)
{
    LengthenTree(30);
    OpenTree(15, 500);
    const float middle = Page().Viewport->GetNode().Position().y;
    const auto heightOf = [](int index) { return Skill(index).Banner->GetNode().Position().y; };
    EXPECT_NEAR(heightOf(15), middle, 0.5f);

    Press("Buy");
    Press("Buy");
    // Two presses in a row move the view on by just one skill, from 15 to 16.
    StepSeconds(3);
    EXPECT_NEAR(heightOf(16), middle, 0.5f);

    Press("Buy");
    // Turning the wheel after the purchase ends the following, so skill 17 stays well below the
    // middle.
    platform.TurnWheel({540, 900}, 5);
    StepSeconds(3);
    EXPECT_LT(heightOf(17), middle - 200);
}
} // namespace
} // namespace gw
