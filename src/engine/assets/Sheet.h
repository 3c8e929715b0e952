#pragma once

#include <cstdint>
#include <string>

namespace gw
{

// One baked texture. The engine knows only where it is; a display loads its texels while they are needed.
struct Sheet
{
    std::string file;
    int width = 0;
    int height = 0;
    std::uint32_t checksum = 0;
    // The size of the file, by which one cut short is told from one whose strip table is damaged.
    std::uint64_t bytes = 0;
};

} // namespace gw
