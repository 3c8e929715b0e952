/*
 * Fakes a wake by moving the emitters instead of the ship. OnWake builds the lanes once; each
 * active frame then drifts every segment astern, fades it by the distance covered, and brings the
 * rearmost of a lane forward when it has passed the end. Drift must come before RecycleRearmost,
 * which goes by the new places and relies on the trail having faded by then.
 */
#include "game/ship/PlayerFakeWake.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/render/TrailView.h"
#include "game/run/DrawLayers.h"
#include "game/run/GameManager.h"
#include "game/sea/WorldScroll.h"

#include <fmt/core.h>

namespace gw
{
void PlayerFakeWake::OnWake()
{
    _stern = BuildLane("Stern", {0, 0, backOffsetZ}, false, 0);
    _port = BuildLane("Port", {-sideOffsetX, 0, sideOffsetZ}, true, 1);
    _star = BuildLane("Starbrd", {sideOffsetX, 0, sideOffsetZ}, true, -1);
}

PlayerFakeWake::Lane PlayerFakeWake::BuildLane(std::string_view label, Vec3 startLocal, bool hasSway,
                                               float sign)
{
    Lane lane{{}, startLocal, hasSway, sign};
    for (int i = 0; i < segmentsPerLane; ++i)
    {
        // With a gap of 2.2 the stern's three emitters start at z -1.6, -3.8 and -6.
        const Vec3 place = startLocal - axis::forward * (std::abs(segmentGap) * float(i));
        TrailView &trail = GetNode().AddChild(fmt::format("Wake_{}_{}", label, i), place).Add<TrailView>();
        trail.SetSortingLayer(sorting::wake);
        trail.stroke = trailMaterial;
        trail.stroke.widths = widthCurve.IsEmpty() ? Curve::Linear({{0, 1}, {1, 0}}) : widthCurve;
        trail.stroke.roundEnds = true;
        trail.lifetime = trailTime;
        trail.minPointDistance = minVertexDistance;
        lane.segs.push_back({trail.GetNode(), trail, Random::ForLooks().Between(0, 2 * pi)});
    }
    return lane;
}

void PlayerFakeWake::OnEnable()
{
    for (const Lane *lane : Lanes())
        for (const Seg &seg : lane->segs)
            seg.tr->Clear();
    SetEmitting(true);
}

void PlayerFakeWake::SetEmitting(bool emitting)
{
    for (const Lane *lane : Lanes())
        for (const Seg &seg : lane->segs)
            seg.tr->SetEmitting(emitting);
}

void PlayerFakeWake::OnUpdate()
{
    const PhaseType phase = GameManager::Instance()->CurrentPhaseType();
    const bool active =
        (phase == PhaseType::Seaport && enabledInSeaport) || (phase == PhaseType::Battle && enabledInBattle);
    SetEmitting(active);
    // The segments stay where they are and resume from there.
    if (!active)
        return;

    const float speed = useWorldScrollSpeed ? WorldScroll::CurrentSpeed() : manualFlowZ;
    for (const Lane *lane : Lanes())
    {
        Drift(*lane, std::abs(speed) * Clock::FrameTime());
        RecycleRearmost(*lane);
    }
}

void PlayerFakeWake::Drift(const Lane &lane, float distance) const
{
    for (const Seg &seg : lane.segs)
    {
        // The phase is added to the time before scaling, so it counts as seconds; it keeps a
        // lane's segments from swaying as one.
        const float sway = float(std::sin((seg.swayPhase + Clock::Now()) * sideSwayFrequency));
        Vec3 place = seg.t->LocalPosition();
        place.z -= distance;
        if (lane.hasSway)
            place.x = lane.startLocal.x + lane.swaySign * sideSwayAmplitude * sway;
        seg.t->SetLocalPosition(place);

        // A trail has faded by the end of its lane, so that nobody sees it jump.
        const float travelled = Clamp01((lane.startLocal.z - place.z) / LaneLength());
        // Half way along the alpha is still 0.75, and at the lane's end it is 0.
        seg.tr->SetAlpha(1 - travelled * travelled);
    }
}

void PlayerFakeWake::RecycleRearmost(const Lane &lane) const
{
    if (lane.segs.empty())
        return;
    const auto z = [](const Seg &seg) { return seg.t->LocalPosition().z; };
    const Seg &rearmost = *std::ranges::min_element(lane.segs, {}, z);
    // Three segments at 2.2 make a lane of 7.7, so the stern's last one jumps past z -9.3. The
    // front is then near -4.9, and the jump lands one gap ahead of it, near -2.7, which keeps the
    // spacing even.
    if (z(rearmost) >= lane.startLocal.z - LaneLength())
        return;
    const Node &front = *std::ranges::max_element(lane.segs, {}, z)->t;
    rearmost.t->SetLocalPosition(front.LocalPosition() + axis::forward * std::abs(segmentGap));
    // Otherwise the trail would draw a streak from the old place to the new.
    rearmost.tr->Clear();
}
} // namespace gw
