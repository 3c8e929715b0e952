#pragma once

#include "engine/core/Math.h"
#include "engine/core/System.h"

#include <vector>

namespace gw
{
class Painter;

// Lines over the scene for a developer's eyes. They are neither kept nor drawn unless they were asked for.
class DebugLines : public System<DebugLines>
{
public:
    struct Line
    {
        Vec3 from;
        Vec3 to;
        Color color;
        double expiry;
    };

    static void SetShown(bool shown) { Current()._shown = shown; }
    static void Add(Vec3 from, Vec3 to, Color color, float gameSeconds);
    static const std::vector<Line> &All() { return Current()._lines; }

    void Expire();
    void Paint(Painter &painter) const;

private:
    bool _shown = false;
    std::vector<Line> _lines;
};
} // namespace gw
