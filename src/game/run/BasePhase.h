#pragma once

#include "engine/core/Ref.h"
#include "game/run/PhaseType.h"

#include <memory>

namespace gw
{
class GameManager;

// One stretch of a run. Every switch makes a new phase object, and the routines that a phase starts share
// its ownership, since they may outlast it.
class BasePhase : public std::enable_shared_from_this<BasePhase>
{
public:
    explicit BasePhase(Ref<GameManager> manager) : gameManager(manager) {}
    virtual ~BasePhase() = default;

    virtual PhaseType Phase() const = 0;
    virtual void EnterPhase() {}
    virtual void ExitPhase() {}
    virtual void UpdatePhase() {}

protected:
    // No shot of the ship outlasts its battle.
    static void DestroyItemProjectiles();

    Ref<GameManager> gameManager;
};
} // namespace gw
