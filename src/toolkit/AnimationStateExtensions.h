/*
 * Clears an animator's triggers, or sets one, optionally after clearing the others so that no
 * earlier request is left pending beside it.
 */
#pragma once

#include "engine/motion/Animator.h"

// Operations on an animator's triggers.
namespace gw::AnimationStateExtensions
{
inline void ResetAllTriggers(Animator &stateMachine)
{
    for (const std::string &name : stateMachine.TriggerNames())
        stateMachine.ResetTrigger(name);
}

inline void SetTrigger(Animator &stateMachine, std::string_view name, bool resetAllTriggers)
{
    // The reset has to come first, or it would clear the new trigger too.
    if (resetAllTriggers)
        ResetAllTriggers(stateMachine);
    stateMachine.SetTrigger(name);
}
} // namespace gw::AnimationStateExtensions
