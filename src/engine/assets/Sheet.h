#pragma once

#include <string>

namespace gw
{

// One baked texture. The engine knows only where it is; a display loads its texels while they are needed.
struct Sheet
{
    std::string file;
    int width = 0;
    int height = 0;
};

} // namespace gw
