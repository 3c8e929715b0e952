/*
 * Draws a frame's batches of textured triangles through OpenGL, inside a letterbox. The
 * constructor builds three programs from one vertex shader and two fragment shaders, and two
 * vertex arrays, one for ordinary corners and one for outlines. Show first settles the textures,
 * then clears the window, uploads all corners and indices, and draws the batches in their order.
 * All of it relies on the context's current state, so each step binds what it needs.
 */
#include "platform/GlDisplay.h"

#include "platform/Letterbox.h"

#include <GLES3/gl3.h>
#include <cstddef>
#include <stdexcept>

namespace gw
{
namespace
{

constexpr Rgba8 barColor = {8, 15, 28, 255};

// Every shader starts with this, and the outline's shaders define OUTLINE as well.
constexpr const char *version = "#version 300 es\n";
// Goes in after the version line, which GLSL requires to come first.
constexpr const char *outlineSwitch = "#define OUTLINE\n";

// Maps screen points to clip space: 0 becomes -1 and the full screen size becomes 1. For letters,
// the contrast amounts to (texel - letter.x) * gain + 0.5. With letter.x at 0.5 and a gain of 4, a
// texel of 0.5 gives 0.5, while 0.375 gives 0 and 0.625 gives 1.
constexpr const char *vertexShader = R"(
uniform vec2 screenSize;
uniform float pixelsPerPoint;
layout(location = 0) in vec4 place;
layout(location = 1) in vec4 cornerTint;
layout(location = 2) in vec3 cornerOverlay;
layout(location = 3) in vec2 letter;
out vec2 uv;
out vec4 tint;
flat out vec3 overlay;
flat out vec2 contrast;
#ifdef OUTLINE
layout(location = 4) in vec4 letterFill;
flat out vec4 fill;
#endif

void main()
{
    gl_Position = vec4(place.xy / screenSize * 2.0 - 1.0, 0.0, 1.0);
    uv = place.zw;
    tint = cornerTint;
    overlay = cornerOverlay;
    // Stretches a letter's distance field into an edge one pixel wide, and leaves a picture as it is.
    float gain = letter.y * pixelsPerPoint;
    contrast = letter.y > 0.0 ? vec2(gain, 0.5 - letter.x * gain) : vec2(1.0, 0.0);
#ifdef OUTLINE
    fill = vec4(letterFill.xy, 0.5 - letterFill.z * gain, letterFill.z > 0.0 ? letterFill.w : -1.0);
#endif
})";

// The bias favours the larger of two mipmaps, which keeps outlines crisp in windows of odd sizes.
constexpr const char *blendedShader = R"(
precision highp float;
uniform sampler2D sheet;
in vec2 uv;
in vec4 tint;
flat in vec3 overlay;
flat in vec2 contrast;
#ifdef OUTLINE
flat in vec4 fill;
#endif
out vec4 color;

void main()
{
    vec4 texel = clamp(texture(sheet, uv, -0.35) * contrast.x + contrast.y, 0.0, 1.0);
#ifdef OUTLINE
    // An outline keeps only what its letter's fill, drawn over it next, lets through: together they
    // blend like one shape of the fill's alpha. A fill that goes out with its outline has nothing under
    // it to leave room for, and is drawn as usual.
    if (fill.w >= 0.0)
    {
        float covered = clamp(texture(sheet, uv + fill.xy, -0.35).a * contrast.x + fill.z, 0.0, 1.0);
        texel *= (1.0 - covered) / max(1.0 - fill.w * covered, 1e-4);
    }
#endif
    color = texel * tint + vec4(texel.a * overlay, 0.0);
})";

// Takes the texel as it is: tint, overlay and contrast from the vertex shader go unused.
constexpr const char *plainShader = R"(
precision highp float;
uniform sampler2D sheet;
in vec2 uv;
out vec4 color;

void main()
{
    color = texture(sheet, uv);
})";

// A compile error is not reported here; it makes the link fail, and MakeProgram checks that.
// Deleting the shader only marks it, as the program it is attached to keeps it alive.
void AttachShader(GLuint program, GLenum kind, const char *source, bool isOutline)
{
    const std::array sources = {version, isOutline ? outlineSwitch : "", source};
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint MakeProgram(const char *fragmentShader, bool isOutline = false)
{
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, vertexShader, isOutline);
    AttachShader(program, GL_FRAGMENT_SHADER, fragmentShader, isOutline);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
    {
        std::array<char, 256> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        throw std::runtime_error(std::string("OpenGL ES 3.0 refused a shader: ") + reason.data());
    }
    // Uniforms go to the program in use. The screen size never changes, so it is set once, whereas
    // BeginFrame sets pixelsPerPoint anew for each frame.
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "screenSize"), screenSize.x, screenSize.y);
    return program;
}

// Bytes are normalized, so that 255 reaches the shader as 1.0; floats pass unchanged. The vertex
// array remembers the buffer bound at this moment, so both must be bound beforehand.
void DescribeAttribute(GLuint location, int components, GLenum type, std::size_t stride, std::size_t offset)
{
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, type == GL_UNSIGNED_BYTE, stride,
                          reinterpret_cast<const void *>(offset));
}

// The attributes of a Vertex that lies `offset` bytes into each corner of the bound buffer.
void DescribeCorner(std::size_t stride, std::size_t offset)
{
    DescribeAttribute(0, 4, GL_FLOAT, stride, offset + offsetof(Vertex, x));
    DescribeAttribute(1, 4, GL_UNSIGNED_BYTE, stride, offset + offsetof(Vertex, tint));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, stride, offset + offsetof(Vertex, overlay));
    DescribeAttribute(3, 2, GL_FLOAT, stride, offset + offsetof(Vertex, edge));
}

template <class T>
void Fill(GLenum target, const std::vector<T> &values)
{
    // Replaces the buffer's whole store, so the size may differ from frame to frame and draws
    // still under way keep the old data.
    glBufferData(target, values.size() * sizeof(T), values.data(), GL_STREAM_DRAW);
}

// Into the buffers of a vertex array, which also holds on to its index buffer.
template <class Corner>
void Upload(GLuint layout, GLuint vertexBuffer, const std::vector<Corner> &corners,
            const std::vector<std::uint32_t> &indices)
{
    // The vertex array comes first because the index buffer's binding is part of it: filling the
    // indices earlier would write into another stream's buffer. The corner buffer's binding is not
    // part of it and has to be made by hand.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    Fill(GL_ARRAY_BUFFER, corners);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices);
}

void Clear(Rgba8 color)
{
    glClearColor(color[0] / 255.0f, color[1] / 255.0f, color[2] / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

GlDisplay::GlDisplay(int width, int height)
    : _width(width), _height(height), _blendedProgram(MakeProgram(blendedShader)),
      _plainProgram(MakeProgram(plainShader)), _outlineProgram(MakeProgram(blendedShader, true))
{
    for (Stream *stream : {&_corners, &_outlines})
    {
        glGenVertexArrays(1, &stream->layout);
        glGenBuffers(1, &stream->vertexBuffer);
        glGenBuffers(1, &stream->indexBuffer);
        glBindVertexArray(stream->layout);
        glBindBuffer(GL_ARRAY_BUFFER, stream->vertexBuffer);
        // Recorded in the vertex array bound above, which is why Upload need not bind it again.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, stream->indexBuffer);
    }
    glBindVertexArray(_corners.layout);
    glBindBuffer(GL_ARRAY_BUFFER, _corners.vertexBuffer);
    DescribeCorner(sizeof(Vertex), 0);
    glBindVertexArray(_outlines.layout);
    glBindBuffer(GL_ARRAY_BUFFER, _outlines.vertexBuffer);
    DescribeCorner(sizeof(OutlineVertex), offsetof(OutlineVertex, corner));
    DescribeAttribute(4, 4, GL_FLOAT, sizeof(OutlineVertex), offsetof(OutlineVertex, fillU));
    glGenVertexArrays(1, &_noCorners);

    // Colours are expected with their alpha already multiplied in: half-transparent white is 0.5
    // in all four channels. The blended shader adds its overlay with no alpha of its own, so it
    // brightens without covering more of what lies behind.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

GlDisplay::~GlDisplay()
{
    for (Stream *stream : {&_corners, &_outlines})
    {
        glDeleteVertexArrays(1, &stream->layout);
        glDeleteBuffers(1, &stream->vertexBuffer);
        glDeleteBuffers(1, &stream->indexBuffer);
    }
    glDeleteVertexArrays(1, &_noCorners);
    glDeleteProgram(_blendedProgram);
    glDeleteProgram(_plainProgram);
    glDeleteProgram(_outlineProgram);
}

// Touches no OpenGL state; the next BeginFrame works out the letterbox from the new size.
void GlDisplay::Resize(int width, int height)
{
    _width = width;
    _height = height;
}

void GlDisplay::Show(const DrawList &frame)
{
    // Idle sheets go before missing ones are loaded, to keep the two from adding up in memory.
    if (_textures.DropIdle(frame))
        LetGoOfDroppedSheets();
    _textures.LoadMissing(frame);
    BeginFrame(frame.background);
    Upload(_corners.layout, _corners.vertexBuffer, frame.vertices, frame.indices);
    if (!frame.outlineIndices.empty())
        Upload(_outlines.layout, _outlines.vertexBuffer, frame.outlineVertices, frame.outlineIndices);
    // The order matters, because blended batches build on what is already drawn, and a letter's
    // outline counts on its fill coming after it.
    for (const Batch &batch : frame.batches)
        Draw(batch);
}

Snapshot GlDisplay::ReadBack() const
{
    Snapshot snapshot{_width, _height, std::vector<Rgba8>(_width * _height)};
    // Covers the whole framebuffer, bars included, and OpenGL delivers the bottom row first.
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, snapshot.pixels.data());
    return snapshot;
}

// The driver gives a deleted texture's memory back only once nothing holds it, and it holds what the last
// frame drew with until the next draw. A draw that covers no pixel lets go of it now, before the frame's new
// sheets load, so that the sheets that go and those that come are not in memory together: that was the game's
// peak.
void GlDisplay::LetGoOfDroppedSheets()
{
    // This vertex array has no attributes enabled, so the single point needs no buffer behind it.
    glBindVertexArray(_noCorners);
    glUseProgram(_plainProgram);
    glEnable(GL_SCISSOR_TEST);
    // An empty scissor box discards every pixel, so the draw cannot leave a mark.
    glScissor(0, 0, 0, 0);
    glDrawArrays(GL_POINTS, 0, 1);
    glDisable(GL_SCISSOR_TEST);
}

void GlDisplay::BeginFrame(Rgba8 background)
{
    const Letterbox box = Letterbox::In(_width, _height);
    // Clearing obeys the scissor but not the viewport. The last frame's box must be lifted first
    // or the bars would not be cleared, and the new box must be set before the background is, or
    // it would paint over them.
    glDisable(GL_SCISSOR_TEST);
    if (box.width != _width || box.height != _height)
    {
        Clear(barColor);
        glEnable(GL_SCISSOR_TEST);
        glScissor(box.x, box.y, box.width, box.height);
    }
    Clear(background);
    glViewport(box.x, box.y, box.width, box.height);

    for (const GLuint program : {_blendedProgram, _outlineProgram})
    {
        glUseProgram(program);
        // A box twice as high as the screen's own size gives 2, which doubles the gain and so
        // keeps the edges of letters one pixel wide.
        glUniform1f(glGetUniformLocation(program, "pixelsPerPoint"), box.height / screenSize.y);
    }
    _drawCalls = 0;
}

void GlDisplay::Draw(const Batch &batch)
{
    const bool isOutline = batch.shading == Shading::Outline;
    // Chooses the corners and the indices together, as each vertex array holds its own index
    // buffer.
    glBindVertexArray(isOutline ? _outlines.layout : _corners.layout);
    switch (batch.shading)
    {
    case Shading::Blended:
        glUseProgram(_blendedProgram);
        break;
    case Shading::Plain:
        glUseProgram(_plainProgram);
        break;
    case Shading::Outline:
        glUseProgram(_outlineProgram);
        break;
    }
    // A plain batch overwrites what is beneath it, whatever its alpha.
    if (batch.shading == Shading::Plain)
        glDisable(GL_BLEND);
    else
        glEnable(GL_BLEND);
    _textures.Bind(batch.sheet);
    // The batch counts in indices but OpenGL wants bytes: a first index of 6 becomes an offset of
    // 24.
    glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void *>(batch.firstIndex * sizeof(std::uint32_t)));
    ++_drawCalls;
}

} // namespace gw
