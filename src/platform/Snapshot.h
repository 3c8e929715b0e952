#pragma once

#include "engine/render/DrawList.h"

#include <string>

namespace gw
{

// The pixels of a drawn frame, bottom row first.
struct Snapshot
{
    Rgba8 At(int x, int y) const { return pixels[y * width + x]; }
    // Throws when the file cannot be written.
    void SavePng(const std::string &file) const;

    int width = 0;
    int height = 0;
    std::vector<Rgba8> pixels;
};

} // namespace gw
