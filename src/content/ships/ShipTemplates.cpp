/*
 * Registers a builder for each ship plan. A builder hangs the whole ship on the root node it is
 * given: hull and shadow, trigger box, wake, bow wave, funnel smoke, radar and the node for the
 * bag's grid. The hull sprite is both picture and ruler, since its marked points (bow, stern,
 * funnel) place the collider and the effects, while the plan's half beam sets their widths. A
 * sprite point's y becomes z on the node, because the ship lies flat on the sea.
 */
#include "content/ships/ShipTemplates.h"

#include "content/sea/FlatSprites.h"
#include "engine/physics/Collider.h"
#include "engine/render/Flashable.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Template.h"
#include "game/feedback/HitFlash.h"
#include "game/run/DrawLayers.h"
#include "game/run/PhysicsLayers.h"
#include "game/ship/BowWave.h"
#include "game/ship/PlayerFakeWake.h"
#include "game/ship/ShipVisual.h"

#include <fmt/core.h>

namespace gw
{
namespace
{
struct ShipPlan
{
    // Goes into the sprite names and the template's name alike: plan 2 is the template
    // "ships/ship_2" and draws "ships/ship_shadow_2".
    int number;
    // Half the hull's width, so 2.05 makes a collider 4.1 wide. Wake offsets, foam rates and foam
    // widths scale with it too.
    float halfBeam;
    // From the ship to the middle of the bag's cell (0, 0).
    Vec2 firstCell;
};

// From plan to plan the half beam grows by 0.5 and the first cell moves by -0.5 in x, so a new
// hull must change both together to keep the grid centred on the deck. The array must outlive the
// templates, which hold references to its rows.
const ShipPlan shipPlans[] = {{1, 2.05f, {-1, -2.41f}}, {2, 2.55f, {-1.5f, -2.41f}}, {3, 3.05f, {-2, -2.7f}}};

constexpr Color foamWhite = Color::Hex(0xf2fbff);
// Foam is left behind at the sea's speed in battle.
constexpr float seaSpeed = 5;

// The part comes before the number: "bow_wave" for plan 3 gives "ships/bow_wave_3". Each plan
// therefore needs its own art for "ship", "ship_shadow" and "bow_wave".
Sprite PartOf(const ShipPlan &plan, std::string_view part)
{
    return Sprite::Get(fmt::format("ships/{}_{}", part, plan.number));
}

// Takes the box's length from the hull's marked points. With a bow at 6 and a stern at -6, the
// front is 4.8, the length 10.8 and the centre at z -0.6. The layer goes on the root because the
// collider sits there as well.
void AddHullCollider(Node &root, const ShipPlan &plan, Sprite hull)
{
    // The box stops short of the tip of the bow, so that little of it is open water. It is tall enough for
    // what aircraft fire.
    constexpr float bowTip = 1.2f, height = 20;
    const float front = hull.Point("bow").y - bowTip;
    const float back = hull.Point("stern").y;
    root.SetLayer(layers::player);
    root.Add<Collider>(Shape::Box({2 * plan.halfBeam, height, front - back}, {0, 0, (front + back) / 2}),
                       Collider::Kind::Trigger);
}

// The sweep is a child of the disc, so it takes on the disc's scale of 1.6 and stays centred on
// it. Both start at alpha 0, and ShipVisual receives the handles to them.
void AddRadar(Node &root, ShipVisual &visual)
{
    constexpr float reach = 1.6f;
    SpriteView &disc = AddFlatSprite(root, Sprite::Get("ships/radar_disc"), sorting::wake, 10);
    disc.GetNode().SetLocalScale(reach);
    SpriteView &sweep = AddSprite(disc.GetNode(), Sprite::Get("ships/radar_sweep"), sorting::wake, 11);
    disc.SetAlpha(0);
    sweep.SetAlpha(0);
    visual.RadarParent = disc;
    visual.RadarLine = sweep;
}

void AddWake(Node &root, const ShipPlan &plan, Sprite hull)
{
    PlayerFakeWake &wake = root.AddChild("Wake").Add<PlayerFakeWake>();
    const float stern = hull.Point("stern").y;
    wake.segmentsPerLane = 6;
    wake.segmentGap = 1.8f;
    wake.backOffsetZ = stern + 1.5f;
    wake.sideOffsetX = plan.halfBeam - 0.35f;
    wake.sideOffsetZ = stern + 2.5f;
    wake.minVertexDistance = 0.5f;
    // Long, faint and soft, the trails of a lane overlap into one streak.
    wake.trailTime = 2;
    wake.widthCurve = {{0, 1.5f}, {1, 0.9f}};
    // Alpha is zero at both ends and peaks at 0.22, so a trail has no hard edge where it begins or
    // ends.
    wake.trailMaterial = {.sprite = Sprite::Get("fx/trail_strip"),
                          .colors = {{0, foamWhite.WithAlpha(0)},
                                     {0.4f, foamWhite.WithAlpha(0.22f)},
                                     {1, foamWhite.WithAlpha(0)}}};
    // A ship that lies at the quay draws none.
    wake.enabledInSeaport = false;
}

// A stream of something white that the sea carries astern.
ParticleSettings Stream(std::string_view sprite, float rate, Spread lifetime, Spread size)
{
    // The arms of the bow wave lean away from this direction by ten degrees, so changing it turns
    // them as well.
    constexpr float astern = 180;
    // At the sea's speed of 5, a particle that lives 2.6 seconds drifts 13 units, so lifetime sets
    // how far a stream reaches. With playsOnEnable off, a stream waits to be played.
    return {.sprites = {Sprite::Get(sprite)},
            .rate = rate,
            .loops = true,
            .lifetime = lifetime,
            .direction = astern,
            .arc = 5,
            .speed = seaSpeed,
            .size = size,
            .sizeOverLife = {{0, 0.6f}, {0.15f, 1}, {1, 0.15f}},
            .colorOverLife = Gradient::FadeOut(foamWhite, 0.3f),
            .angle = {0, 360},
            .playsOnEnable = false};
}

// The emitter gets a child node of its own and is returned so that the caller can hang further
// streams below it.
ParticleEmitter &AddStream(Node &parent, Vec3 place, ParticleSettings settings, int order)
{
    ParticleEmitter &stream = parent.AddChild("Stream", place).Add<ParticleEmitter>(std::move(settings));
    stream.SetSorting(sorting::wake, order);
    return stream;
}

// BowWave is handed the foam sprite and the churn emitter; the other streams are children of the
// churn's node. Their places are therefore relative to stern + 1.5: the boil lies at stern + 0.7,
// the streaks at the stern itself and the arms at stern + 4.
void AddBowWave(Node &root, const ShipPlan &plan, Sprite hull)
{
    BowWave &wave = root.Add<BowWave>();
    wave.foam = AddFlatSprite(root, PartOf(plan, "bow_wave"), sorting::wake, 3);

    // The screws leave a pale, widening road of churned water.
    ParticleSettings churn = Stream("fx/glow", 3, 2.6f, 2.8f * plan.halfBeam);
    // On plan 1 the base size is 2.8 * 2.05 = 5.74, so the road widens from about 4.6 to 7.2
    // behind a hull 4.1 wide.
    churn.sizeOverLife = {{0, 0.8f}, {1, 1.25f}};
    churn.colorOverLife = Gradient::FadeOut(Color::Hex(0xb8f0ff, 0.5f));
    const float stern = hull.Point("stern").y;
    wave.spray = AddStream(root, {0, 0, stern + 1.5f}, churn, -1);
    Node &spray = wave.spray->GetNode();

    // Rate and box both grow with the beam, so a wider ship gets more foam at the same density:
    // 61.5 puffs a second on plan 1, 91.5 on plan 3.
    ParticleSettings boil = Stream("fx/foam", 30 * plan.halfBeam, {0.5f, 1.5f}, {0.9f, 1.6f});
    boil.box = {1.2f * plan.halfBeam, 0.3f};
    AddStream(spray, {0, 0, -0.8f}, boil, 1);

    ParticleSettings streaks = Stream("fx/foam_streak", 8 * plan.halfBeam, {1.6f, 2.6f}, {0.3f, 0.5f});
    streaks.box = {1.6f * plan.halfBeam, 0.3f};
    // Streaks are long, so the random angle that Stream gives would lay them across the flow.
    streaks.angle = 0;
    streaks.sizeOverLife = {{0, 1}, {0.6f, 1}, {1, 0.4f}};
    AddStream(spray, {0, 0, -1.5f}, streaks, 1);

    // The bow wave runs on as the two arms of a V.
    for (const float side : {-1.0f, 1.0f})
    {
        ParticleSettings arm = Stream("fx/foam", 34, {1.4f, 2.4f}, {0.45f, 0.8f});
        // The side at +x heads for 170 degrees and the one at -x for 190. The narrow arc of 3
        // keeps each arm a line instead of a fan.
        arm.direction -= side * 10;
        arm.arc = 3;
        AddStream(spray, {side * (plan.halfBeam + 0.1f), 0, 2.5f}, arm, 1);
    }
}

void AddFunnelSmoke(Node &root, Sprite hull)
{
    // The marked point is in the flat sprite's plane, so its y is passed as z. The smoke shares
    // the hull's layer at order -5, which puts it over the hull at -10.
    const Vec3 funnel = hull.Point("funnel");
    root.AddChild("Smoke", {funnel.x, 0, funnel.y})
        .Add<ParticleEmitter>(ParticleSettings{
            .sprites = {Sprite::Get("fx/smoke_1"), Sprite::Get("fx/smoke_2"), Sprite::Get("fx/smoke_3")},
            .rate = 2.5f,
            .loops = true,
            .lifetime = {1.6f, 2.2f},
            .direction = 110,
            .arc = 25,
            .speed = {0.8f, 1.1f},
            .size = {0.7f, 1},
            .sizeOverLife = {{0, 0.35f}, {1, 1.2f}},
            .colorOverLife = {{0, colors::white.WithAlpha(0)},
                              {0.15f, colors::white.WithAlpha(0.6f)},
                              {1, colors::white.WithAlpha(0)}},
            .angle = {0, 360},
            .spin = {-25, 25}})
        .SetSorting(sorting::playerShip, -5);
}

void BuildShip(Node &root, const ShipPlan &plan)
{
    // One sprite serves as the picture and as the source of every measurement below, so the
    // effects follow the art when its points move.
    const Sprite hull = PartOf(plan, "ship");
    AddFlatSprite(root, PartOf(plan, "ship_shadow"), sorting::wake, 2);
    AddFlatSprite(root, hull, sorting::playerShip, -10).GetNode().Add<Flashable>();
    AddHullCollider(root, plan, hull);
    AddWake(root, plan, hull);
    AddBowWave(root, plan, hull);
    AddFunnelSmoke(root, hull);

    ShipVisual &visual = root.Add<ShipVisual>();
    visual.HitFlash = root.Add<HitFlash>();
    // Under steady fire the deck must stay readable.
    visual.HitFlash->_flashMaxValue = 0.35f;
    // The container's origin is the middle of cell (0, 0), not the middle of the grid.
    visual.GridContainer = root.AddChild("GridContainer", {plan.firstCell.x, 0, plan.firstCell.y});
    AddRadar(root, visual);
}
} // namespace

void AddShipTemplates()
{
    // The lambda keeps a reference to the array's row, not to a loop copy. It stays valid after
    // this function returns because shipPlans has static storage; a local array would leave it
    // dangling.
    for (const ShipPlan &plan : shipPlans)
        Templates::Add(fmt::format("ships/ship_{}", plan.number),
                       [&plan](Node &root) { BuildShip(root, plan); });
}
} // namespace gw
