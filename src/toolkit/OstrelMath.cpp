/*
 * Measures distances and remaps values between ranges. The three remapping functions share one
 * step: ShareOfRange turns the value into a share from 0 to 1, which then blends two outputs or
 * picks a gradient colour.
 */
#include "toolkit/OstrelMath.h"

#include "engine/render/Gradient.h"

namespace gw::OstrelMath
{
namespace
{
float ShareOfRange(float value, float min, float max)
{
    // The test avoids dividing by zero. A reversed range works too: 15 between 20 and 10 gives -5
    // / -10 = 0.5.
    return min == max ? 0 : Clamp01((value - min) / (max - min));
}
} // namespace

float DistanceXZ(Vec3 a, Vec3 b)
{
    return std::sqrt(SqrDistanceXZ(a, b));
}

float SqrDistance(Vec3 a, Vec3 b)
{
    return SqrLength(a - b);
}

float SqrDistanceXZ(Vec3 a, Vec3 b)
{
    return SqrLength(Flat(a - b));
}

double Lerp(double start, double end, double t)
{
    return start + (end - start) * t;
}

float Remap(float value, float inputMin, float inputMax, float outputMin, float outputMax)
{
    return gw::Lerp(outputMin, outputMax, ShareOfRange(value, inputMin, inputMax));
}

Color Remap(float value, float inputMin, float inputMax, Color outputMin, Color outputMax)
{
    return gw::Lerp(outputMin, outputMax, ShareOfRange(value, inputMin, inputMax));
}

Color RemapGradient(float value, float inputMin, float inputMax, const Gradient &gradient)
{
    return gradient.Evaluate(ShareOfRange(value, inputMin, inputMax));
}
} // namespace gw::OstrelMath
