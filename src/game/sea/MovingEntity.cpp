/*
 * Moves a floating thing with the sea at its own share of the speed, and destroys it at the sea's
 * limit or outside the view.
 */
#include "game/sea/MovingEntity.h"

#include "engine/render/Drawable.h"
#include "game/sea/WorldScroll.h"

namespace gw
{
void MovingEntity::OnWake()
{
    if (Drawable *picture = GetNode().Get<Drawable>())
        picture->ReportLeavingView();
}

void MovingEntity::OnUpdate()
{
    GetNode().Translate(WorldScroll::ScrollDelta() * speedMultiplier);
    if (WorldScroll::BeyondDestroyZ(GetNode()))
        GetNode().Destroy();
}

void MovingEntity::OnLeftView()
{
    GetNode().Destroy();
}
} // namespace gw
