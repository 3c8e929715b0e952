#pragma once

#include "engine/motion/Tween.h"

namespace gw
{
class Label;
}

namespace gw::TweenTextExtensions
{
// Counts in whole numbers on a label, which is the tween's target.
Tween TweenTextCounter(Label &text, int fromValue, int toValue, float duration, Ease ease = Ease::OutCubic);
} // namespace gw::TweenTextExtensions
