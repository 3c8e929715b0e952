#pragma once

#include "engine/motion/Routine.h"
#include "engine/scene/Template.h"

namespace gw
{
class Button;

// A step of either tutorial that asks for a button: raises the flag, and keeps the button glowing, with a
// hand on it unless `hand` is empty, until the game has lowered the flag. The button needs a
// ButtonGlowEffect.
Routine GuideToButton(Ref<Button> button, bool *flag, Template hand);
} // namespace gw
