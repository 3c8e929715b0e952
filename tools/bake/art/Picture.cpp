/*
 * Holds premultiplied pictures: FromPng converts the straight alpha of a PNG on loading, and
 * Halved averages the result into the next smaller mipmap.
 */
#include "Picture.h"

#include <algorithm>
#include <memory>
#include <stb/stb_image.h>
#include <stdexcept>

namespace gw::bake
{

// All texels start out clear, as zeros.
Picture::Picture(int width, int height) : _width(width), _height(height), _texels(width * height) {}

Picture Picture::FromPng(const std::filesystem::path &file)
{
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void *)> bytes(
        stbi_load(file.c_str(), &width, &height, nullptr, STBI_rgb_alpha), stbi_image_free);
    if (!bytes)
        throw std::runtime_error("cannot read " + file.string());

    Picture picture(width, height);
    const stbi_uc *source = bytes.get();
    // Alpha is stored first because the colours are multiplied by it. Adding 127 rounds: 200 at
    // alpha 128 gives 25727 / 255 = 100.
    for (Texel &texel : picture._texels)
    {
        texel[3] = source[3];
        for (int channel = 0; channel < 3; ++channel)
            texel[channel] = (source[channel] * texel[3] + 127) / 255;
        source += texel.size();
    }
    return picture;
}

bool Picture::IsOpaque() const
{
    return std::ranges::all_of(_texels, [](const Texel &texel) { return texel[3] == 255; });
}

// An odd last row or column is dropped, so a width of 5 becomes 2. Adding 2 rounds to nearest: 45
// / 4 becomes 11.
Picture Picture::Halved() const
{
    Picture half(_width / 2, _height / 2);
    for (int y = 0; y < half._height; ++y)
        for (int x = 0; x < half._width; ++x)
            for (int channel = 0; channel < 4; ++channel)
            {
                const int upper = At(2 * x, 2 * y)[channel] + At(2 * x + 1, 2 * y)[channel];
                const int lower = At(2 * x, 2 * y + 1)[channel] + At(2 * x + 1, 2 * y + 1)[channel];
                half.At(x, y)[channel] = (upper + lower + 2) / 4;
            }
    return half;
}

} // namespace gw::bake
