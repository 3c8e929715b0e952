/*
 * Fits the screen's shape into a window, centred, and maps window pixels back to screen points.
 */
#include "platform/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace gw
{

Letterbox Letterbox::In(int windowWidth, int windowHeight)
{
    // The smaller ratio lets both sides fit.
    const float scale = std::min(windowWidth / screenSize.x, windowHeight / screenSize.y);
    // At least one pixel, so ToScreen never divides by zero.
    const int width = std::max(1L, std::lround(screenSize.x * scale));
    const int height = std::max(1L, std::lround(screenSize.y * scale));
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

Vec2 Letterbox::ToScreen(Vec2 pixel) const
{
    return {(pixel.x - x) * screenSize.x / width, (pixel.y - y) * screenSize.y / height};
}

} // namespace gw
