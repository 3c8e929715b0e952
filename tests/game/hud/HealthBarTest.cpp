/*
 * Builds a health bar out of plain widgets and checks its texts, the delayed buffer behind the
 * fill, and the rate it shows for support items. The bar is driven directly, with values passed
 * in, while the rate is worked out from the items in the bag of a running game.
 */
#include "game/hud/HealthBar.h"

#include "content/widgets/Widgets.h"
#include "game/bag/BSGridItem.h"
#include "game/progress/UnitManager.h"
#include "game/support/GameTest.h"
#include "game/weapons/ItemController.h"

#include <cmath>

namespace gw
{
namespace
{
class HealthBars : public GameTest
{
protected:
    static HealthBar &NewBar()
    {
        using namespace widget;
        Node &node = ScreenCanvas("Bar").GetNode();
        // The node stays inactive until the bar has its images and labels, so that it does not
        // come to life with empty references.
        node.SetActive(false);
        const Bar parts = ValueBar(node, At(0, 0), palette::hull);
        HealthBar &bar = node.Add<HealthBar>();
        bar._bufferImage = parts.buffer;
        bar._foregroundImage = parts.fill;
        bar._healthText = parts.text;
        bar.IncreaseAmountText = Text(node, "", At(0, 0), 30);
        node.SetActive(true);
        return bar;
    }
};

TEST_F(HealthBars, WriteTheirValuesAndRates)
{
    StartRun();
    HealthBar &bar = NewBar();
    // Health is cut to whole numbers, so 7.9 shows 7, but anything left above 0 shows at least 1.
    // Negative health shows 0, and health above the maximum is shown as it is.
    for (const auto &[value, text] : {std::pair(0.4f, "1/10"), {-3, "0/10"}, {7.9f, "7/10"}, {15, "15/10"}})
    {
        bar.RefreshHealthBarWithCurrentHP(value, 10);
        EXPECT_EQ(bar._healthText->Text(), text);
    }
    // Rates from 1 up are written with at most two decimals, and smaller ones as a fraction in
    // lowest terms: 0.25 becomes 1/4 and 0.333 becomes 333/1000. What is not a number counts as 0.
    for (const auto &[rate, text] : {std::pair(3.0f, "3+"),
                                     {2.5f, "2.5+"},
                                     {4.0f / 3, "1.33+"},
                                     {0.25f, "1/4+"},
                                     {0.333f, "333/1000+"},
                                     {std::nanf(""), "0+"}})
    {
        bar.IncreaseAmount = rate;
        bar.UpdateIncreaseAmountText();
        EXPECT_EQ(bar.IncreaseAmountText->Text(), text);
    }
}

TEST_F(HealthBars, TheBufferFollowsOnlyWhenTheHitsHaveStopped)
{
    StartRun();
    HealthBar &bar = NewBar();
    // Three hits come 0.2 seconds apart, and each must start the delay anew, or the buffer would
    // move before the third.
    for (const float left : {8.0f, 6.0f, 4.0f})
    {
        bar.RefreshHealthBarWithCurrentHP(left, 10);
        StepSeconds(0.2f);
        EXPECT_EQ(bar._bufferImage->FillAmount(), 1);
    }
    // Now 0.45 seconds have passed since the last hit, and the buffer drops in one go to 4 of 10.
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(bar._bufferImage->FillAmount(), 0.4f);
}

TEST_F(HealthBars, TheRateCountsOnlyTheSupportItemsOfItsOwnKind)
{
    const BSGridItem &item = StartCalmBattleWith("repair_bay");
    const UnitStats &repair = item.ItemController->Stats();
    HealthBar &bar = NewBar();
    bar.CalculateIncreaseAmount();
    // The rate is the amount given in a cycle divided by the length of the cycle.
    EXPECT_FLOAT_EQ(bar.IncreaseAmount, repair.Increaseamount / repair.Cooldown);
    EXPECT_TRUE(bar.IncreaseAmountText->GetNode().IsActive());

    // A cycle of nothing, which the data refuses and only a damaged save could hold, shows no rate without
    // end.
    UnitManager::Instance()->GetUnitData(*item.ItemConfig, item.State->Level)->stats.Cooldown = 0;
    bar.CalculateIncreaseAmount();
    EXPECT_EQ(bar.IncreaseAmountText->Text(), "0+");

    // The same bar now counts for shields. A repair bay adds nothing to those, so the rate is 0
    // and its label is hidden.
    bar.IsShieldBar = true;
    bar.CalculateIncreaseAmount();
    EXPECT_EQ(bar.IncreaseAmountText->Text(), "0+");
    EXPECT_FALSE(bar.IncreaseAmountText->GetNode().IsActive());
}
} // namespace
} // namespace gw
