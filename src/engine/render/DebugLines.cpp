/*
 * Stamps each line with its expiry on the clock and paints those still kept as thin bands. Expire
 * has to run regularly, as Paint does not look at the expiry itself.
 */
#include "engine/render/DebugLines.h"

#include "engine/core/Clock.h"
#include "engine/render/Painter.h"
#include "engine/render/Stroke.h"

namespace gw
{
void DebugLines::Add(Vec3 from, Vec3 to, Color color, float gameSeconds)
{
    if (Current()._shown)
        Current()._lines.push_back({from, to, color, Clock::Now() + gameSeconds});
}

void DebugLines::Expire()
{
    std::erase_if(_lines, [this](const Line &line) { return !_shown || line.expiry < Clock::Now(); });
}

void DebugLines::Paint(Painter &painter) const
{
    constexpr float width = 0.06f;
    for (const Line &line : _lines)
        painter.Band(std::array{line.from, line.to}, width, {}, {.color = line.color});
}
} // namespace gw
