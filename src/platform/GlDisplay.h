#pragma once

#include "engine/render/Display.h"
#include "platform/SheetTextures.h"
#include "platform/Snapshot.h"

namespace gw
{

// Draws frames, letterboxed, into the framebuffer of an OpenGL ES 3.0 context. The context must be current
// for as long as the display lives; swapping buffers is left to whoever owns it.
class GlDisplay : public Display
{
public:
    // The framebuffer's size in pixels. Throws when the driver refuses the shaders.
    GlDisplay(int width, int height);
    ~GlDisplay() override;

    void Resize(int width, int height);
    void Show(const DrawList &frame) override;

    // Of the frame shown last.
    int DrawCalls() const { return _drawCalls; }
    Snapshot ReadBack() const;
    int SheetsLoaded() const { return _textures.Count(); }

private:
    // Corners and triangles, and the vertex array that reads them.
    struct Stream
    {
        unsigned layout = 0;
        unsigned vertexBuffer = 0;
        unsigned indexBuffer = 0;
    };

    void LetGoOfDroppedSheets();
    void BeginFrame(Rgba8 background);
    void Draw(const Batch &batch);

    int _width = 0;
    int _height = 0;
    int _drawCalls = 0;
    unsigned _blendedProgram = 0;
    unsigned _plainProgram = 0;
    unsigned _outlineProgram = 0;
    // The ordinary corners, and an outline's.
    Stream _corners;
    Stream _outlines;
    // Reads no corners at all.
    unsigned _noCorners = 0;
    SheetTextures _textures;
};

} // namespace gw
