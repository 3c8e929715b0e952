#pragma once

#include "engine/core/Math.h"
#include "engine/render/Stroke.h"
#include "engine/scene/Component.h"

#include <array>
#include <string_view>
#include <vector>

namespace gw
{
class TrailView;

// The white water behind a ship that never moves. Three lanes of trail emitters drift astern at the sea's
// speed, and the last of a lane jumps back to its front. The two side lanes sway in mirror image.
class PlayerFakeWake final : public Component
{
public:
    bool useWorldScrollSpeed = true;
    float manualFlowZ = 3.5f;
    int segmentsPerLane = 3;
    float segmentGap = 2.2f;
    // Where the lanes start, in this node's space.
    float backOffsetZ = -1.6f;
    float sideOffsetX = 1.2f;
    float sideOffsetZ = -0.9f;
    // The trails' picture and colours.
    Stroke trailMaterial;
    float trailTime = 1.2f;
    float minVertexDistance = 0.05f;
    Curve widthCurve{{0, 0.7f}, {1, 0}};
    float sideSwayAmplitude = 0.15f;
    // In radians a second.
    float sideSwayFrequency = 1.2f;
    bool enabledInSeaport = true;
    bool enabledInBattle = true;

private:
    struct Seg
    {
        // The emitter, and the trail that it draws.
        Ref<Node> t;
        Ref<TrailView> tr;
        float swayPhase;
    };

    struct Lane
    {
        std::vector<Seg> segs;
        Vec3 startLocal{0};
        bool hasSway = false;
        float swaySign = 0;
    };

    void OnWake() override;
    void OnEnable() override;
    void OnUpdate() override;

    Lane BuildLane(std::string_view label, Vec3 startLocal, bool hasSway, float sign);
    std::array<const Lane *, 3> Lanes() const { return {&_stern, &_port, &_star}; }
    void SetEmitting(bool emitting);
    void Drift(const Lane &lane, float distance) const;
    void RecycleRearmost(const Lane &lane) const;
    float LaneLength() const { return std::abs(segmentGap) * (float(segmentsPerLane) + 0.5f); }

    Lane _stern, _port, _star;
};
} // namespace gw
