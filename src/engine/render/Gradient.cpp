/*
 * Blends linearly between the two keys around a time.
 */
#include "engine/render/Gradient.h"

namespace gw
{
Color Gradient::Evaluate(float time) const
{
    if (_keys.empty())
        return colors::white;
    // The next key is strictly later, so the division below never meets zero, even with duplicate
    // times.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin())
        return next->color;
    const Key &last = *(next - 1);
    if (next == _keys.end())
        return last.color;
    return Lerp(last.color, next->color, (time - last.time) / (next->time - last.time));
}
} // namespace gw
