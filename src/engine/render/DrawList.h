#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace gw
{

struct Sheet;

using Rgba8 = std::array<std::uint8_t, 4>;

// A corner of a triangle on the logical screen. One formula colours every pixel, so sprites, flashes, light
// and letters share their draw calls:  texel * tint + texel's alpha * overlay, blended as premultiplied.
struct Vertex
{
    float x = 0;
    float y = 0;
    float u = 0;
    float v = 0;
    Rgba8 tint{};
    Rgba8 overlay{};
    // For a letter: the value of its distance field at the edge to draw, and how many screen points the
    // field takes to rise by one. Both are 0 for a picture.
    float edge = 0;
    float sharpness = 0;
    // For a letter's outline: where the letter's own fill lies in the sheet, as a shift of the uv, the
    // field's value at the fill's edge, and the fill's alpha. The outline leaves out what the fill will
    // cover, so that fading text fades as one piece. The edge is 0 for anything else.
    float fillU = 0;
    float fillV = 0;
    float fillEdge = 0;
    float fillAlpha = 0;
};

// A run of triangles that go out in one draw call.
struct Batch
{
    const Sheet *sheet = nullptr;
    // The triangles hide what is behind them and show their texels unchanged.
    bool plain = false;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// A whole frame, back to front.
struct DrawList
{
    Rgba8 background{};
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

} // namespace gw
