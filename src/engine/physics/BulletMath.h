/*
 * Plain value copies in both directions, with no scaling or change of axes; a volume's transform
 * leaves its size out.
 */
#pragma once

#include "engine/physics/Shape.h"

#include <LinearMath/btTransform.h>

// Carries values between our types and Bullet's.
namespace gw
{
inline btVector3 ToBullet(Vec3 v)
{
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quat q)
{
    return {q.x, q.y, q.z, q.w};
}
inline btTransform TransformOf(const Volume &volume)
{
    return btTransform(ToBullet(volume.rotation), ToBullet(volume.center));
}
inline Vec3 FromBullet(const btVector3 &v)
{
    return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion &q)
{
    // Our constructor takes w first, Bullet's takes it last.
    return {q.w(), q.x(), q.y(), q.z()};
}
} // namespace gw
