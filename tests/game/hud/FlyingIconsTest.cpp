/*
 * Sends bursts of icons to a counter on the canvas and checks their number, timing, path and
 * reuse. The fixture places the counter first, because the icons are built to fly to it, and tests
 * find the icons in flight among the children of the controller. Finished icons go back to a pool,
 * so a later burst must get them in their initial state.
 */
#include "content/hud/Celebrations.h"
#include "content/widgets/Widgets.h"
#include "engine/core/Clock.h"
#include "game/hud/UIParticleController.h"
#include "game/hud/UIParticlePooler.h"
#include "support/EngineTest.h"

namespace gw
{
namespace
{
class FlyingIcons : public EngineTest
{
protected:
    FlyingIcons()
    {
        Step();
        counter =
            widget::Box(widget::ScreenCanvas("Canvas"), "Counter", widget::OnScreen(900, 1800)).GetNode();
        Template("Icons", [this](Node &) { icons = BuildFlyingIcons(*counter); }).Instantiate();
    }

    std::vector<UIParticle *> InTheAir() const { return icons->GetNode().GetAllInChildren<UIParticle>(); }

    Ref<Node> counter;
    Ref<UIParticleController> icons;
};

TEST_F(FlyingIcons, ABurstHitsTwiceForEachIconWithinItsStatedTimes)
{
    // An icon stands for two units, rounded down: 10 gives 5 icons, 9 gives 4, and 1 or -4 gives
    // none. Without icons no callback comes, not even the one for completion.
    for (const auto &[amount, count] : {std::pair(10, 5), {9, 4}, {1, 0}, {-4, 0}})
    {
        SCOPED_TRACE(amount);
        int firsts = 0, hits = 0, completions = 0;
        const UIParticleData data =
            icons->PlayUIParticle(UIParticleType::Gold, {.amount = amount,
                                                         .firstParticleHit = [&] { ++firsts; },
                                                         .particleHit = [&] { ++hits; },
                                                         .onComplete = [&] { ++completions; }});
        EXPECT_FLOAT_EQ(data.MinDuration, 1.15f);
        EXPECT_FLOAT_EQ(data.MaxDuration, 1.55f);
        EXPECT_EQ(std::ssize(InTheAir()), count);

        // At 1.1 seconds the shortest flight of 1.15 is not over; at 1.6 the longest of 1.55 is.
        // An amount of 10 has then hit 10 times.
        StepSeconds(1.1f);
        EXPECT_EQ(hits, 0);
        StepSeconds(0.5f);
        EXPECT_EQ(hits, 2 * count);
        EXPECT_EQ(firsts, count > 0);
        EXPECT_EQ(completions, count > 0);
        EXPECT_TRUE(InTheAir().empty());
    }
    // The burst of 4 took its icons from the 5 that the first burst had made, so no more were
    // added.
    EXPECT_EQ(icons->GetNode().ChildCount(), 5);
}

TEST_F(FlyingIcons, ABurstFliesFromItsPointToTheCounterInGameTime)
{
    icons->PlayUIParticle(UIParticleType::Gold, {.amount = 2, .screenPoint = Vec2(100, 200)});
    const Node &coin = InTheAir().at(0)->GetNode();
    // Two seconds at scale 0 would be enough for the whole flight if it ran in real time.
    Clock::SetTimeScale(0);
    StepSeconds(2);
    EXPECT_THAT(coin.Position(), IsNear({100, 200, 0}));

    Clock::SetTimeScale(1);
    StepSeconds(2);
    EXPECT_THAT(coin.Position(), IsNear(counter->Position()));
}

TEST_F(FlyingIcons, AnIconThatTurnedAndFadedComesBackAsNew)
{
    // An amount of 2 is a single icon, so the same one is turned and shrunk here, faded below, and
    // checked at the end.
    icons->PlayUIParticle(UIParticleType::Gold, {.amount = 2, .rotation = 90, .scaleOverride = 0.5f});
    StepSeconds(2);
    icons->PlayFloatUpFadeFromRect(UIParticleType::Gold, *counter);
    const UIParticle *icon = InTheAir().at(0);
    // The icon has risen 120 from the counter's 1800 and is fully transparent.
    StepSeconds(1);
    EXPECT_THAT(icon->GetNode().Position(), IsNear({900, 1920, 0}));
    EXPECT_EQ(icon->_image->Alpha(), 0);

    icons->PlayUIParticle(UIParticleType::Gold, {.amount = 2});
    // The checks that follow mean something only if the pool has returned this very icon.
    ASSERT_EQ(InTheAir().at(0), icon);
    EXPECT_EQ(icon->_image->Alpha(), 1);
    EXPECT_EQ(icon->GetNode().LocalRotation(), noRotation);
    EXPECT_EQ(icon->GetNode().LocalScale(), Vec3(1));
}

TEST_F(FlyingIcons, ATypeWithoutAnEntryWarnsAndPlaysNothing)
{
    // Warnings from the setup are dropped, so that the two counted below belong to the two calls.
    warnings.clear();
    EXPECT_EQ(icons->PlayUIParticle(UIParticleType::Diamond).Amount, 0);
    icons->PlayFloatUpFadeFromRect(UIParticleType::Diamond, *counter);
    EXPECT_EQ(warnings.size(), 2u);
    EXPECT_TRUE(InTheAir().empty());
}
} // namespace
} // namespace gw
