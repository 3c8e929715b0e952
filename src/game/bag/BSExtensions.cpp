/*
 * Forwards child removal to the toolkit, and starts eased moves that replace a node's running
 * tweens.
 */
#include "game/bag/BSExtensions.h"

#include "engine/scene/Node.h"
#include "toolkit/TransformExtensions.h"

namespace gw
{
void BSExtensions::DestroyAllChildren(Node &node)
{
    TransformExtensions::DestroyAllChildrenImmediate(node);
}

Tween BSTransformTweenExtensions::TweenLocalMoveTo(Node &node, Vec3 to, float duration, Ease ease)
{
    // Must come first: the new tween has the same target and would be stopped too.
    tween::KillAll(node);
    return tween::LocalMove(node, to, duration).Eased(ease);
}

Tween BSTransformTweenExtensions::TweenMoveTo(Node &node, Vec3 to, float duration, Ease ease)
{
    tween::KillAll(node);
    return tween::Move(node, to, duration).Eased(ease);
}
} // namespace gw
