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
};

// A corner of outlined text whose fill lets the outline show through. The outline leaves out what the fill
// will cover, so that fading text fades as one piece: `fillU` and `fillV` shift the uv to where the letter's
// own fill lies in the sheet, and the fill's edge and alpha say how much of it covers. The fill's own corners
// have a fill edge of 0. Opaque text hides its outline under the fill anyway, so it takes ordinary corners.
struct OutlineVertex
{
    Vertex corner;
    float fillU = 0;
    float fillV = 0;
    float fillEdge = 0;
    float fillAlpha = 0;
};

// How a batch's triangles are coloured.
enum class Shading : std::uint8_t
{
    // By the formula of Vertex, blended as premultiplied.
    Blended,
    // They hide what is behind them and show their texels unchanged.
    Plain,
    // The same as blended, but the corners are OutlineVertex and an outline leaves room for its fill.
    Outline,
};

// A run of triangles that go out in one draw call. An outline batch's run lies in the outline indices.
struct Batch
{
    const Sheet *sheet = nullptr;
    Shading shading = Shading::Blended;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// A whole frame, back to front.
struct DrawList
{
    Rgba8 background{};
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // The corners and triangles of the outline batches, apart, so that no other corner carries a fill.
    std::vector<OutlineVertex> outlineVertices;
    std::vector<std::uint32_t> outlineIndices;
    std::vector<Batch> batches;
};

} // namespace gw
