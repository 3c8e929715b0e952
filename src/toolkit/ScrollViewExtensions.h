#pragma once

#include "engine/core/Math.h"

namespace gw
{
class Node;
class ScrollView;
} // namespace gw

namespace gw::ScrollViewExtensions
{
// Scrolls so that `child` sits at `offset`, but not past the content's far end. With `tween` the content
// glides there, also while game time is frozen.
void SnapTo(ScrollView &scroller, const Node &child, Vec2 offset, bool tween);
} // namespace gw::ScrollViewExtensions
