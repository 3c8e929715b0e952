#pragma once

#include <initializer_list>
#include <vector>

namespace gw
{
// A value over time through keys in rising order of time. It holds its first and last value beyond the ends.
class Curve
{
public:
    struct Key
    {
        float time;
        float value;
    };

    Curve() = default;
    // Eases in and out of every key.
    Curve(std::initializer_list<Key> keys) : _keys(keys) {}
    // Straight lines between the keys.
    static Curve Linear(std::initializer_list<Key> keys);

    bool IsEmpty() const { return _keys.empty(); }
    // 0 without keys.
    float Evaluate(float time) const;

private:
    std::vector<Key> _keys;
    bool _smooth = true;
};
} // namespace gw
