#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "game/bag/BagTest.h"
#include "game/hud/GameUIManager.h"

#include <set>

namespace gw
{
namespace
{
class Offers : public BagTest
{
protected:
    void Reroll()
    {
        Game().SetInGameGold(Game().GetCurrentRerollCost());
        Tap(*Hud().RerollButton);
        Settle();
    }
};

TEST_F(Offers, ComeInOrderAndThenAtRandomAndEachClearsTheTrayOnly)
{
    SetOffers({{{"cannon"}, {"drone"}}, {{"sniper", 2}}});
    OpenBag();
    Place("drone", {1, 1});
    Reroll();
    EXPECT_EQ(Items(), (Names{"Drone 1 at 1,1", "Sniper 3"}));

    std::set<std::size_t> sizes;
    for (int roll = 0; roll < 12; ++roll)
    {
        Reroll();
        sizes.insert(Items().size());
    }
    EXPECT_THAT(sizes, testing::ElementsAre(2, 3));
    EXPECT_EQ(Worlds().currentRerollIndex, 14);
}

TEST_F(Offers, LieEvenlySpacedAndAnnounceABonusOrLuck)
{
    const Offered drone{"drone"};
    const struct
    {
        std::vector<Offered> offer;
        std::vector<float> fractions;
        bool bonus, lucky;
    } cases[] = {{{{"laser"}}, {0.5f}, false, false},
                 {{drone, {"sniper", 1}}, {0.3f, 0.7f}, false, true},
                 {{drone, drone, drone}, {0, 0.5f, 1}, false, false},
                 {{drone, drone, drone, drone, drone}, {0, 0.25f, 0.5f, 0.75f, 1}, true, false}};
    OpenBag();
    const float inset = Mod().iPhoneLeftOffset.x * 96;
    for (const auto &[offer, fractions, bonus, lucky] : cases)
    {
        SetOffers({offer});
        Reroll();
        for (std::size_t slot = 0; slot < fractions.size(); ++slot)
            EXPECT_NEAR(ScreenPointOf(Tray().at(slot)->GetNode()).x,
                        Lerp(inset, 1080 - inset, fractions[slot]), 1);
        EXPECT_EQ(Scenes::FindNode("bonus") != nullptr, bonus);
        EXPECT_EQ(Scenes::FindNode("lucky") != nullptr, lucky);
        StepSeconds(1);
    }
}

TEST_F(Offers, ABadSlotIsSkippedAndAnEmptyOfferLeavesTheTrayBare)
{
    SetOffers({{{"cannon"}, {"sniper"}, {"drone"}}, {}});
    World().rerollConfig.rerolls[0].itemSpecs[1].itemConfig = nullptr;
    OpenBag();
    EXPECT_EQ(Items(), (Names{"Cannon 1", "Drone 1"}));
    Reroll();
    EXPECT_EQ(Items(), Names{});
    EXPECT_EQ(Worlds().currentRerollIndex, 1);
    EXPECT_THAT(warnings, testing::ElementsAre("[Reroll] Slot 1 hatalı: itemConfig atanmalı.",
                                               "[Reroll] itemSpecs boş! RerollConfig'i doldurun."));
}

TEST_F(Offers, ADeckItemStaysPutUntilTheNextPortsFreeOfferIsThere)
{
    SetCalmWaves();
    OpenWith({{"cannon"}});
    const BSGridItem &cannon = Place("cannon", {1, 3});
    StartBattle();
    ClearWave();
    ASSERT_TRUE(StepUntil([] { return Mod().BSCanvas->IsActive(); }));
    Drag(AnchorOf(cannon), overTray);
    OpenBag();
    EXPECT_EQ(Items(), (Names{"Cannon 1 at 1,3", "Cannon 1"}));
}
} // namespace
} // namespace gw
