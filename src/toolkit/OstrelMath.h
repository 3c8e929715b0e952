#pragma once

#include "engine/core/Math.h"

namespace gw
{
class Gradient;
}

// Distances, and values carried over from one range to another.
namespace gw::OstrelMath
{
float DistanceXZ(Vec3 a, Vec3 b);
float SqrDistance(Vec3 a, Vec3 b);
float SqrDistanceXZ(Vec3 a, Vec3 b);
// Not clamped.
double Lerp(double start, double end, double t);

// A value outside the input range counts as its nearer end, and any value of an empty range as its start.
float Remap(float value, float inputMin, float inputMax, float outputMin, float outputMax);
Color Remap(float value, float inputMin, float inputMax, Color outputMin, Color outputMax);
Color RemapGradient(float value, float inputMin, float inputMax, const Gradient &gradient);
} // namespace gw::OstrelMath
