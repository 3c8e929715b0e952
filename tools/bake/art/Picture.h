#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace gw::bake
{

// Red, green and blue already multiplied by alpha, then alpha.
using Texel = std::array<std::uint8_t, 4>;

// A rectangle of texels, top row first. Because its colours are premultiplied, averaging neighbours never
// drags a dark fringe in from the clear surroundings.
class Picture
{
public:
    Picture() = default;
    Picture(int width, int height);
    static Picture FromPng(const std::filesystem::path &file);

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::vector<Texel> &Texels() const { return _texels; }
    Texel &At(int x, int y) { return _texels[y * _width + x]; }
    const Texel &At(int x, int y) const { return _texels[y * _width + x]; }

    bool IsOpaque() const;
    Picture Halved() const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Texel> _texels;
};

} // namespace gw::bake
