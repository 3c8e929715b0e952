/*
 * Writes a frame as a PNG file, turning its rows over and leaving out alpha.
 */
#include "platform/Snapshot.h"

#include <stb/stb_image_write.h>
#include <stdexcept>

namespace gw
{

void Snapshot::SavePng(const std::string &file) const
{
    constexpr int channels = 3;
    std::vector<std::uint8_t> topDown;
    topDown.reserve(pixels.size() * channels);
    // The writer takes the top row first: at a height of 2, row 1 goes out before row 0.
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x)
        {
            const Rgba8 pixel = At(x, y);
            topDown.insert(topDown.end(), pixel.begin(), pixel.begin() + channels);
        }
    if (!stbi_write_png(file.c_str(), width, height, channels, topDown.data(), width * channels))
        throw std::runtime_error("cannot write " + file);
}

} // namespace gw
