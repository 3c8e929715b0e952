#pragma once

#include "game/run/BasePhase.h"

namespace gw
{
// The ship has sunk. The run stays here until the player leaves for the menu.
class LosePhase final : public BasePhase
{
public:
    using BasePhase::BasePhase;

    PhaseType Phase() const override { return PhaseType::Lose; }
    void EnterPhase() override;
    void ExitPhase() override;
};

// The world's last wave is cleared. The run stays here until the player leaves for the menu.
class WinPhase final : public BasePhase
{
public:
    using BasePhase::BasePhase;

    PhaseType Phase() const override { return PhaseType::Win; }
    void EnterPhase() override;
    void ExitPhase() override;
};
} // namespace gw
