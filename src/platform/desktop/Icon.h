#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace gw
{
// The picture that the window system shows for the game's window.
struct Icon
{
    // Told from a PNG file's header before it is decoded: a desktop shows an icon at 512 pixels at most, and
    // twice that leaves room for a dense screen. As a window property the icon takes four bytes a pixel, and
    // an X server takes a property of up to 16 MB at once, which a square of 2048 pixels already overflows;
    // the server's refusal would end the game with a message of its own. A larger picture is not the one the
    // game ships, so it is refused by name rather than decoded (a square of 16384 pixels takes a gigabyte) to
    // be scaled down.
    static constexpr int largestSide = 1024;
    // Even stored without compression, a picture of the largest side takes 4 MB; the shipped one takes 36 KB.
    static constexpr std::uintmax_t largestFileBytes = 16 << 20;

    int width = 0;
    int height = 0;
    // RGBA, four bytes a pixel, the top row first.
    std::shared_ptr<unsigned char> pixels;
};

// Throws an AssetError naming the file when it is missing, is not a plain file, is not a picture, or is
// larger than an icon may be.
Icon ReadIcon(const std::string &file);
} // namespace gw
