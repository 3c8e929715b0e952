/*
 * Slides the strip astern by the sea's step each frame while ShouldScroll agrees, measured from
 * where OnStart found it.
 */
#include "game/sea/CubicPattern.h"

#include "game/run/GameManager.h"
#include "game/sea/Port.h"
#include "game/sea/WorldScroll.h"

namespace gw
{
bool CubicPattern::ShouldScroll()
{
    const PhaseType phase = GameManager::Instance()->CurrentPhaseType();
    const bool isMoored = Port::Active() && Port::Active()->Arrived();
    return phase == PhaseType::Battle || (phase == PhaseType::Seaport && !isMoored);
}

void CubicPattern::OnStart()
{
    _startPos = GetNode().Position();
}

void CubicPattern::OnUpdate()
{
    if (!ShouldScroll())
        return;
    const Vec3 position = GetNode().Position() + WorldScroll::ScrollDelta();
    // With a start at z 0 and a length of 40, the strip returns to 0 once a step would reach -40.
    GetNode().SetPosition(position.z <= _startPos.z - segmentLength ? _startPos : position);
}
} // namespace gw
