#pragma once

#include "platform/GlDisplay.h"

namespace gw
{

// Draws with the real renderer into memory, without a window or a display server: for screenshots and
// benchmarks. Only one can exist at a time.
class OffscreenDisplay : public Display
{
public:
    // In pixels. Throws when there is no OpenGL ES 3.0 driver.
    OffscreenDisplay(int width, int height);

    // Returns once the frame is completely drawn, so that it can be timed.
    void Show(const DrawList &frame) override;

    // Of the frame shown last.
    int DrawCalls() const { return _gl.DrawCalls(); }
    Snapshot ReadBack() const { return _gl.ReadBack(); }
    int SheetsLoaded() const { return _gl.SheetsLoaded(); }

private:
    class Context
    {
    public:
        Context(int width, int height);
        Context(const Context &) = delete;
        Context &operator=(const Context &) = delete;
        ~Context();

    private:
        void *_device = nullptr;
    };

    Context _context;
    GlDisplay _gl;
};

} // namespace gw
