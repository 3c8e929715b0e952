#pragma once

#include "engine/core/Math.h"

namespace gw
{

// Where the logical screen lies in a window of any shape: as large as fits, and centred. In the window's
// pixels, from its bottom left.
struct Letterbox
{
    static Letterbox In(int windowWidth, int windowHeight);

    Vec2 ToScreen(Vec2 pixel) const;

    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

} // namespace gw
