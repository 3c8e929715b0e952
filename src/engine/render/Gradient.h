#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace gw
{
// A colour that changes from time 0 to time 1, through keys in rising order of time. White without keys.
class Gradient
{
public:
    struct Key
    {
        float time;
        Color color;
    };

    Gradient() = default;
    Gradient(Color constant) : _keys{{0, constant}} {}
    Gradient(std::initializer_list<Key> keys) : _keys(keys) {}
    static Gradient Between(Color from, Color to) { return {{0, from}, {1, to}}; }
    // Holds the colour until `start`, then fades it to nothing.
    static Gradient FadeOut(Color color = colors::white, float start = 0)
    {
        return {{start, color}, {1, color.WithAlpha(0)}};
    }

    // Holds the first and the last colour beyond the ends.
    Color Evaluate(float time) const;

private:
    std::vector<Key> _keys;
};
} // namespace gw
