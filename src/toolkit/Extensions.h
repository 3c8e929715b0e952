#pragma once

#include "engine/motion/Routine.h"

#include <string>

namespace gw
{
class Node;
}

// The game's own ways of writing numbers and of showing and hiding things.
namespace gw::Extensions
{
// "1.5M" and "2.15B" from a million up, plain digits below, and an empty text for zero.
std::string ToAbbreviatedString(int num);
std::string ToCommaSeparatedText(int value);

// Grows the node from nothing to the scale it has, or shrinks it away and then deactivates it.
void SetVisibleWithAnimation(Node &obj, bool show, float duration);

// Ends with the current frame.
Routine WaitOneFrame();
} // namespace gw::Extensions
