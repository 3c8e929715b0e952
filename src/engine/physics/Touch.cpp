#include "engine/physics/Touch.h"

#include "engine/physics/BulletMath.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace gw
{
namespace
{
constexpr float touchingGap = 1e-4f;

btBoxShape CoreOf(const Volume &volume)
{
    btBoxShape core(btVector3(1, 1, 1));
    core.setMargin(0);
    core.setImplicitShapeDimensions(ToBullet(volume.halfCore));
    return core;
}

// The shortest way from the core of one volume to that of another; zero when the cores overlap.
Vec3 BetweenCores(const Volume &from, const Volume &to)
{
    if (from.IsSphere())
        return to.ClosestCorePoint(from.center) - from.center;
    if (to.IsSphere())
        return to.center - from.ClosestCorePoint(to.center);

    const btBoxShape fromCore = CoreOf(from);
    const btBoxShape toCore = CoreOf(to);
    btGjkEpaSolver2::sResults closest;
    const bool apart = btGjkEpaSolver2::Distance(&fromCore, TransformOf(from), &toCore, TransformOf(to),
                                                 btVector3(1, 0, 0), closest);
    return apart ? FromBullet(closest.witnesses[1] - closest.witnesses[0]) : Vec3(0);
}
} // namespace

bool Touch(const Volume &a, const Volume &b)
{
    const auto isWithinReach = [reach = a.radius + b.radius + touchingGap](Vec3 way) {
        return SqrLength(way) <= reach * reach;
    };
    const auto reachesInto = [&isWithinReach](const Volume &one, const Volume &other) {
        const Vec3 nearest = one.ClosestCorePoint(other.center);
        return isWithinReach(other.ClosestCorePoint(nearest) - nearest);
    };
    // Most pairs that get this far overlap deeply, which the cheap tests show. They are also exact for the
    // pointer's long needle through a box, which the solver can miss.
    return reachesInto(a, b) || reachesInto(b, a) || isWithinReach(BetweenCores(a, b));
}

// Nothing convex can be touched before the plane through its closest point is, so the mover may always skip
// ahead to that plane. A flat face takes one skip, a curve a few.
std::optional<float> FirstTouch(Volume mover, Vec3 travel, const Volume &target)
{
    constexpr int mostSkips = 24;
    float share = 0;
    for (int skip = 0; skip < mostSkips; ++skip)
    {
        const Vec3 between = BetweenCores(mover, target);
        const float distance = Length(between);
        const float gap = distance - mover.radius - target.radius;
        if (gap <= touchingGap)
            return share;

        const float closing = glm::dot(travel, between) / distance;
        if (closing * (1 - share) < gap)
            break;
        share += gap / closing;
        mover.center += travel * (gap / closing);
    }
    return std::nullopt;
}
} // namespace gw
