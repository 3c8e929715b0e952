#pragma once

#include "engine/core/Math.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

#include <vector>

namespace gw
{
class LineView;

// One jump of the laser's chain: a line that jitters, narrows and fades, and then removes itself. The last
// arc of a full chain also turns white and shrinks away.
class ElectricArcEffect final : public Component
{
public:
    void Play(Vec3 from, Vec3 to, bool isFinalArc);

    // The node's own line unless set.
    Ref<LineView> lr;
    int jaggedPoints = 25;
    // How far a point may stray from the straight line.
    float jaggedness = 0.15f;
    // The length of the whitening, and of all the pulses together.
    float life = 2;
    float shrinkTime = 0.2f;
    float fadeTime = 2;

private:
    Sequence FadeAndPulse(bool isFinalArc) const;
    Routine AnimateArc(Vec3 from, Vec3 to);
    void Jitter(Vec3 from, Vec3 to);

    std::vector<Vec3> _offsets;
    RoutineHandle _jittering;
};
} // namespace gw
