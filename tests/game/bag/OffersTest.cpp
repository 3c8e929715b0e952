/*
 * Checks how the tray is filled, laid out and emptied. Configured offers are taken in order, one
 * on opening and one per reroll, and random ones follow once they run out. A layout test opens the
 * bag once and then sets a single offer before each reroll. The rest covers popups that announce
 * an offer, bad configuration, and the moment between two ports when the old tray gives way to the
 * new one.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "game/bag/BagTest.h"
#include "game/config/BSGridItemConfig.h"
#include "game/hud/GameUIManager.h"
#include "game/run/BattlePhase.h"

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
        // Exactly the present cost, so a reroll is affordable however far the price has risen.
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
    // One item is the drone on the grid, so random offers hold one or two. If a reroll left the
    // old tray standing, larger sizes would turn up.
    EXPECT_THAT(sizes, testing::ElementsAre(2, 3));
    // One offer on opening, one reroll to the sniper and twelve random ones.
    EXPECT_EQ(Worlds().currentRerollIndex, 14);
}

TEST_F(Offers, LieEvenlySpacedAndAnnounceABonusOrLuck)
{
    const Offered drone{"drone"};
    // Fractions run between the insets on both sides: two items lie at 0.3 and 0.7, while three or
    // more spread from edge to edge. A level above zero makes an offer lucky.
    const struct
    {
        std::vector<Offered> offer;
        std::vector<float> fractions;
        bool bonus, lucky;
    } cases[] = {{{{"laser"}}, {0.5f}, false, false},
                 {{drone, {"cannon", 1}}, {0.3f, 0.7f}, false, true},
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
        // Gives the popups time to go, since the next case may expect none.
        StepSeconds(1);
    }
}

// Where the shape of a tray item lies on the screen, as it is drawn now.
Area ScreenArea(const BSGridItem &item)
{
    const Node &node = item.GetNode();
    const Area shape = item.BSGridItemConfig->ShapeBounds();
    const Vec2 anchor = item.firstCpOriginPointOffset;
    // Starts inside out, so the first corner sets both ends.
    Area area{Vec2(1e9f), Vec2(-1e9f)};
    // The bounds run through the centres of the outer cells, so half a cell is added all round: 0
    // to 1 becomes -0.5 to 1.5, two cells. All four corners are projected, which keeps the area
    // right if the item is drawn turned.
    for (const Vec2 corner :
         {shape.min - 0.5f, shape.max + 0.5f, Vec2(shape.min.x - 0.5f, shape.max.y + 0.5f),
          Vec2(shape.max.x + 0.5f, shape.min.y - 0.5f)})
    {
        const Vec2 point(Camera::Main()->WorldToScreen(node.ToWorld({anchor + corner, 0})));
        area = {glm::min(area.min, point), glm::max(area.max, point)};
    }
    return area;
}

// The comparisons are strict, so areas that merely share an edge do not overlap.
bool Overlap(const Area &a, const Area &b)
{
    return glm::all(glm::lessThan(a.min, b.max)) && glm::all(glm::lessThan(b.min, a.max));
}

TEST_F(Offers, EveryTrayLoadLiesInTheShelfWithoutOverlap)
{
    const auto many = [](std::string item, int count) {
        // The name is moved into a single `Offered`, which the vector then copies `count` times.
        return std::vector<Offered>(count, {std::move(item)});
    };
    const auto join = [](std::vector<Offered> a, const std::vector<Offered> &b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The most a tray can hold: a bonus offer, and every cell of the largest deck holding a one-cell item
    // that has been sent back.
    const std::vector<std::vector<Offered>> loads = {
        {{"sniper"}},
        many("sniper", 4),
        many("fighter_jet", 4),
        many("machine_gun", 6),
        join(many("fighter_jet", 4), many("laser", 10)),
        join({{"sniper"}, {"big_cannon"}, {"machine_gun"}, {"shield_dome"}}, many("cannon", 4)),
        many("drone", 35),
    };
    OpenBag();
    const UiRect &shelf = *Scenes::FindNode("TrayShelf")->Get<UiRect>();
    // Inside its raised rim.
    const Area well{shelf.ScreenArea().min + Vec2(25, 38), shelf.ScreenArea().max - Vec2(25, 25)};
    for (const std::vector<Offered> &load : loads)
    {
        SetOffers({load});
        Reroll();
        const std::vector<BSGridItem *> tray = Tray();
        // Stops the test on a wrong count; the checks below would otherwise pass for a tray that
        // is missing items.
        ASSERT_EQ(tray.size(), load.size());
        for (std::size_t k = 0; k < tray.size(); ++k)
        {
            const Area area = ScreenArea(*tray[k]);
            const std::string what = fmt::format("{} of {}", Describe(*tray[k]), load.size());
            EXPECT_TRUE(glm::all(glm::greaterThanEqual(area.min, well.min)) &&
                        glm::all(glm::lessThanEqual(area.max, well.max)))
                << what;
            // Comparing with earlier items only is enough, as overlap is symmetric: each pair is
            // checked once.
            for (std::size_t other = 0; other < k; ++other)
                EXPECT_FALSE(Overlap(area, ScreenArea(*tray[other]))) << what << " and " << other;
        }
    }
}

TEST_F(Offers, ItsPopupsLeaveWithThePort)
{
    OpenWith({{"drone"}, {"drone"}, {"drone"}, {"sniper", 1}});
    // Four items are enough for the bonus popup, and the sniper's level of 1 brings the lucky one.
    // Both must be there first, or their absence later would prove nothing.
    ASSERT_TRUE(Scenes::FindNode("bonus") && Scenes::FindNode("lucky"));
    Game().SwitchPhase<BattlePhase>();
    StepSeconds(0.2f);
    EXPECT_FALSE(Scenes::FindNode("bonus"));
    EXPECT_FALSE(Scenes::FindNode("lucky"));
}

TEST_F(Offers, ABadSlotIsSkippedAndAnEmptyOfferLeavesTheTrayBare)
{
    SetOffers({{{"cannon"}, {"sniper"}, {"drone"}}, {}});
    // Slots count from zero, so this clears the sniper. It has to follow `SetOffers`, which fills
    // the configuration, and precede the opening, which reads it.
    World().rerollConfig.rerolls[0].itemSpecs[1].itemConfig = nullptr;
    OpenBag();
    EXPECT_EQ(Items(), (Names{"Cannon 1", "Drone 1"}));
    Reroll();
    EXPECT_EQ(Items(), Names{});
    // Only the first offer was counted: an empty one clears the tray but does not advance the
    // index.
    EXPECT_EQ(Worlds().currentRerollIndex, 1);
    // The messages are matched whole and in order, so rewording one in the game breaks this test.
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
    // Stops as soon as the bag's canvas is active, before `OpenBag` has waited for the port to be
    // ready.
    ASSERT_TRUE(StepUntil([] { return Mod().BSCanvas->IsActive(); }));
    Drag(AnchorOf(cannon), overTray);
    OpenBag();
    // The cannon is still at its cell and the tray holds the new offer. Had the early drag been
    // accepted, the first would have left the grid.
    EXPECT_EQ(Items(), (Names{"Cannon 1 at 1,3", "Cannon 1"}));
}
} // namespace
} // namespace gw
