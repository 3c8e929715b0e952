/*
 * Opens an EGL display that needs no window system, makes an OpenGL ES 3 context current on a
 * memory surface of the asked size, and hands frames to the GL renderer. The context is a member
 * declared before the renderer, so it is current before the renderer is built and is torn down
 * after it.
 */
#include "platform/OffscreenDisplay.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <stdexcept>

namespace gw
{
namespace
{

bool MakeContextCurrent(EGLDisplay device, int width, int height)
{
    // clang-format off
    const EGLint format[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
                             EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE};
    // clang-format on
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};

    EGLConfig config = nullptr;
    EGLint found = 0;
    // eglChooseConfig also succeeds when nothing matches, so the count has to be checked too.
    if (!eglInitialize(device, nullptr, nullptr) || !eglChooseConfig(device, format, &config, 1, &found) ||
        found == 0)
        return false;
    const EGLSurface surface = eglCreatePbufferSurface(device, config, size);
    const EGLContext context = eglCreateContext(device, config, EGL_NO_CONTEXT, version);
    return surface && context && eglMakeCurrent(device, surface, surface, context);
}

} // namespace

OffscreenDisplay::Context::Context(int width, int height)
    : _device(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr))
{
    if (!MakeContextCurrent(_device, width, height))
        throw std::runtime_error("cannot draw offscreen: no OpenGL ES 3.0 driver");
}

OffscreenDisplay::Context::~Context()
{
    // The device stays open: closing it unloads the driver, which loses its own global allocations.
    eglDestroySurface(_device, eglGetCurrentSurface(EGL_DRAW));
    // Surface and context are found through being current, so both calls must come before the
    // release below. EGL puts off the real destruction until then.
    eglDestroyContext(_device, eglGetCurrentContext());
    eglMakeCurrent(_device, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

OffscreenDisplay::OffscreenDisplay(int width, int height) : _context(width, height), _gl(width, height) {}

void OffscreenDisplay::Show(const DrawList &frame)
{
    _gl.Show(frame);
    glFinish();
}

} // namespace gw
