/*
 * Finds the keys on either side of a time and blends between them.
 */
#include "engine/motion/Curve.h"

#include "engine/core/Math.h"

namespace gw
{
Curve Curve::Linear(std::initializer_list<Key> keys)
{
    Curve curve(keys);
    curve._smooth = false;
    return curve;
}

float Curve::Evaluate(float time) const
{
    if (_keys.empty())
        return 0;
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin())
        return next->value;
    const Key &last = next[-1];
    if (next == _keys.end())
        return last.value;
    // `next` lies strictly after `time`, so the span is never zero; of keys that share a time, the
    // last one counts.
    const float t = (time - last.time) / (next->time - last.time);
    return Lerp(last.value, next->value, _smooth ? t * t * (3 - 2 * t) : t);
}
} // namespace gw
