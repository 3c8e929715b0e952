#pragma once

#include "engine/scene/Component.h"

namespace gw
{
class IEnemyState
{
public:
    virtual ~IEnemyState() = default;

    virtual void Enter() {}
    // Once a frame.
    virtual void Execute() {}
    virtual void Exit() {}
};

// Runs an enemy's current state. A state may change to another from inside its Execute.
class EnemyStateMachine final : public Component
{
public:
    void Initialize(IEnemyState &startingState)
    {
        _currentState = &startingState;
        startingState.Enter();
    }

    void ChangeState(IEnemyState &newState)
    {
        _currentState->Exit();
        Initialize(newState);
    }

    IEnemyState *CurrentState() const { return _currentState; }

private:
    void OnUpdate() override { _currentState->Execute(); }

    IEnemyState *_currentState = nullptr;
};
} // namespace gw
