/*
 * Turns points into a smooth curve and flattens it into samples that carry their distance from the
 * start. The constructor does the cubic work once, in the node's local space; lookups then search
 * the samples by distance and blend two neighbours. World positions and directions go through the
 * node at each call, so the samples stay valid when the node moves.
 */
#include "engine/motion/Spline.h"

#include "engine/scene/Node.h"

namespace gw
{
namespace
{
constexpr int samplesPerSpan = 24;

// A cubic between two neighbouring points, which leaves and arrives along the given slopes.
struct Span
{
    Vec2 from, to, leaving, arriving;

    Vec2 Point(float t) const { return from + (leaving + (Square() + Cube() * t) * t) * t; }
    Vec2 Tangent(float t) const { return leaving + (2.0f * Square() + 3.0f * Cube() * t) * t; }

    // Chosen so that Point(1) is `to` and Tangent(1) is `arriving`. On one axis, from 0 to 10 with
    // both slopes 10, Square is 30 - 20 - 10 = 0 and Cube is -20 + 20 = 0, which leaves a
    // straight, even run.
    Vec2 Square() const { return 3.0f * (to - from) - 2.0f * leaving - arriving; }
    Vec2 Cube() const { return 2.0f * (from - to) + leaving + arriving; }
};

// The path passes each point halfway between the directions it comes from and goes to. Slopes are as long as
// their own span, so that unevenly spaced points make no loops.
Span SpanAfter(int index, const std::vector<Vec2> &points, bool closed)
{
    const int count = static_cast<int>(points.size());
    // A closed path wraps round: with 4 points, -1 becomes 3 and 5 becomes 1. An open one repeats
    // its end point, so the difference on the outer side is zero and the inner neighbour alone
    // steers the slope there.
    const auto point = [&](int i) {
        return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)];
    };
    const auto direction = [&](int i) {
        return DirectionOf(DirectionOf(point(i) - point(i - 1)) + DirectionOf(point(i + 1) - point(i)));
    };
    const float length = glm::distance(point(index), point(index + 1));
    return {point(index), point(index + 1), direction(index) * length, direction(index + 1) * length};
}
} // namespace

Spline::Spline(const std::vector<Vec2> &points, Ends ends)
{
    const bool closed = ends == Ends::Closed;
    // Four points make 3 spans when open and 4 when closed. No points at all give -1 or 0, and the
    // loop below is skipped.
    const int spans = static_cast<int>(points.size()) - (closed ? 0 : 1);
    const Span first = spans > 0 ? SpanAfter(0, points, closed) : Span{};
    // This sample is added even for an empty path, because SampleAt relies on there being a last
    // one.
    _samples.push_back({points.empty() ? Vec2(0) : points.front(), DirectionOf(first.leaving), 0});

    for (int index = 0; index < spans; ++index)
    {
        const Span span = SpanAfter(index, points, closed);
        for (int step = 1; step <= samplesPerSpan; ++step)
        {
            const float t = static_cast<float>(step) / samplesPerSpan;
            const Vec2 point = span.Point(t);
            const Sample last = _samples.back();
            // Steps that cover no distance are left out, so repeated points add no samples.
            if (const float gone = glm::distance(last.point, point); gone > 0)
                _samples.push_back({point, DirectionOf(span.Tangent(t)), last.distance + gone});
        }
    }
}

// Measured anew through the node's frame, since the distances stored in the samples are local and
// know nothing of the node's scale.
float Spline::Length() const
{
    const Frame &frame = GetNode().WorldFrame();
    float length = 0;
    for (std::size_t i = 1; i < _samples.size(); ++i)
        length += gw::Length(frame.Vector(Vec3(_samples[i].point - _samples[i - 1].point, 0)));
    return length;
}

Vec3 Spline::PointAt(float share) const
{
    return GetNode().ToWorld(Vec3(SampleAt(share).point, 0));
}

Vec3 Spline::DirectionAt(float share) const
{
    // Normalized last, because blending two tangents shortens them and the node's frame may scale
    // the result.
    return Normalized(GetNode().WorldFrame().Vector(Vec3(SampleAt(share).tangent, 0)));
}

Spline::Sample Spline::SampleAt(float share) const
{
    const float distance = Clamp01(share) * _samples.back().distance;
    // Finds the first sample beyond the distance. With samples at 0, 4 and 10, a share of 0.7
    // gives 7, which lies between 4 and 10 at t = 0.5. The first sample is at 0, so there is one
    // before it; at the full distance nothing lies beyond, and the last sample is the answer.
    const auto after = std::ranges::upper_bound(_samples, distance, {}, &Sample::distance);
    if (after == _samples.end())
        return _samples.back();

    const Sample &before = *std::prev(after);
    const float t = (distance - before.distance) / (after->distance - before.distance);
    return {Lerp(before.point, after->point, t), Lerp(before.tangent, after->tangent, t), distance};
}
} // namespace gw
