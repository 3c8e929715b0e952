#pragma once

#include "toolkit/OstrelMath.h"

// Vectors on the sea's plane.
namespace gw::VectorExtensions
{
using OstrelMath::DistanceXZ;

inline Vec3 ToXZ(Vec2 source)
{
    return {source.x, 0, source.y};
}
} // namespace gw::VectorExtensions
