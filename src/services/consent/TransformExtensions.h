#pragma once

#include "engine/motion/Curve.h"
#include "engine/scene/Node.h"

namespace Ostrel::TransformExtensions
{
// Gives the node the curve's value at `f` as its scale.
inline void ScaleWithCurve(gw::Node &t, float f, const gw::Curve &curve)
{
    t.SetLocalScale(curve.Evaluate(f));
}
} // namespace Ostrel::TransformExtensions
