#pragma once

#include "engine/motion/Tween.h"
#include "toolkit/ListExtensions.h"

namespace gw
{
namespace BSExtensions
{
// The node has no children from this moment, although they go only at the end of the frame.
void DestroyAllChildren(Node &node);

using ListExtensions::GetNRandomItems;
} // namespace BSExtensions

// Moves that first stop whatever else is moving the node.
namespace BSTransformTweenExtensions
{
Tween TweenLocalMoveTo(Node &node, Vec3 to, float duration, Ease ease);
Tween TweenMoveTo(Node &node, Vec3 to, float duration, Ease ease);
} // namespace BSTransformTweenExtensions
} // namespace gw
