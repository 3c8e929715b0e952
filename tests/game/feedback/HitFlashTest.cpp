/*
 * Starts a hit flash, overlaps it with the green one of a repair, and checks that the hull ends
 * with its own colour and no blend.
 */
#include "game/feedback/HitFlash.h"

#include "engine/render/Flashable.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteView.h"
#include "support/EngineTest.h"

namespace gw
{
namespace
{
using HitFlashes = EngineTest;

TEST_F(HitFlashes, ARepairRightAfterAHitShowsGreenAndThenGivesTheSpriteItsOwnColourBack)
{
    Start();
    Node &ship = Node::Create("Ship");
    Node &hullNode = ship.AddChild("Hull");
    hullNode.Add<Flashable>();
    Material &hull = hullNode.Add<SpriteView>().GetMaterial();
    // The shadow lacks the Flashable mark that the hull has, so it must stay untouched.
    const Material &shadow = ship.AddChild("Shadow").Add<SpriteView>().GetMaterial();
    HitFlash::SetHitColor(hull, colors::red);
    HitFlash &flash = ship.Add<HitFlash>();
    flash.Init();

    flash.Flash();
    StepSeconds(0.05f);
    // The red flash is still running here. Taking its colour for the sprite's own must not go
    // wrong.
    flash.FlashHP();
    StepSeconds(0.1f);
    EXPECT_EQ(HitFlash::GetHitColor(hull), (Color{0.25f, 1, 0.25f, 1}));
    EXPECT_NEAR(hull.Number("_HitEffectBlend"), 1, 0.01f);
    EXPECT_EQ(shadow.Number("_HitEffectBlend"), 0);

    StepSeconds(0.12f);
    EXPECT_EQ(HitFlash::GetHitColor(hull), colors::red);
    EXPECT_EQ(hull.Number("_HitEffectBlend"), 0);
}
} // namespace
} // namespace gw
