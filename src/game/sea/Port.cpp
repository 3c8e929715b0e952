/*
 * Brings the port in during the seaport phase until it is near the ship, then lets it lie until
 * battle carries it off. Its arrival also stops the strips that ask CubicPattern::ShouldScroll.
 */
#include "game/sea/Port.h"

#include "game/run/GameManager.h"
#include "game/sea/WorldScroll.h"
#include "game/ship/PlayerShipController.h"

namespace gw
{
void Port::OnEnable()
{
    _active = this;
}

void Port::OnDisable()
{
    // Another port may have been enabled meanwhile, and must stay the active one.
    if (_active == this)
        _active = nullptr;
}

void Port::OnUpdate()
{
    const GameManager &run = *GameManager::Instance();
    if (run.CurrentPhaseType() == PhaseType::Battle)
        GetNode().Translate(WorldScroll::ScrollDelta());
    else if (run.CurrentPhaseType() == PhaseType::Seaport && !_arrived)
        Approach(run.PlayerShip->GetNode());

    if (run.HasEnded() || WorldScroll::BeyondDestroyZ(GetNode()))
        GetNode().Destroy();
}

void Port::Approach(const Node &ship)
{
    // At a sea speed of 2 the port closes in at 3 units a second.
    GetNode().Translate(WorldScroll::ScrollDelta() * (1 + seaportExtraPull));
    _arrived = Distance(GetNode().Position(), ship.Position()) <= approachDistance;
}
} // namespace gw
