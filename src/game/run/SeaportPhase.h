#pragma once

#include "engine/motion/Routine.h"
#include "game/run/BasePhase.h"

namespace gw
{
class Port;

// The time between waves: a port comes up to the ship, and the bag opens for packing.
class SeaportPhase final : public BasePhase
{
public:
    using BasePhase::BasePhase;

    PhaseType Phase() const override { return PhaseType::Seaport; }
    void EnterPhase() override;
    void ExitPhase() override;

private:
    Ref<Port> SpawnPort() const;
    static Routine WaitUntilArrivingPort(Ref<Port> port);

    RoutineHandle _arrival;
};
} // namespace gw
