#pragma once

#include "game/feedback/HapticsManager.h"
#include "game/feedback/SoundManager.h"

namespace gw
{
// The click and the pulse with which a button answers a press.
inline void ConfirmPress()
{
    SoundManager::Play("Select", 0.5f);
    HapticsManager::PlayHaptic();
}
} // namespace gw
