/*
 * Opens an SDL window with an OpenGL ES 3.0 context and draws frames into it. Members are built in
 * the order of their declaration, so video starts before the window exists, and they go in
 * reverse, so SDL shuts down after the context and the window. Show reveals the window with the
 * first frame and refits the GL display before drawing. The mouse counts in window units and
 * drawing in pixels, which ToScreen reconciles.
 */
#include "platform/desktop/Window.h"

#include "platform/Letterbox.h"
#include "platform/desktop/Icon.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <stdexcept>

namespace gw
{
namespace
{
constexpr int preferredHeight = 960;
constexpr int smallestHeight = 320;
// Leaves room for the title bar on a low monitor.
constexpr float largestShareOfDesktop = 0.9f;
constexpr int usualRefreshRate = 60;

// SDL keeps only the latest error, so call this before any other SDL call can replace it.
[[noreturn]] void Fail(const std::string &problem)
{
    throw std::runtime_error(problem + " (" + SDL_GetError() + ")");
}

int WidthFor(int height)
{
    return static_cast<int>(static_cast<float>(height) * screenSize.x / screenSize.y);
}

int OpeningHeight()
{
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return preferredHeight;
    // A usable height of 1200 gives 1080, which is cut to 960; one of 300 gives 270, which is
    // raised to 320.
    const int room = static_cast<int>(static_cast<float>(desktop.h) * largestShareOfDesktop);
    return std::clamp(room, smallestHeight, preferredHeight);
}

std::shared_ptr<SDL_Window> OpenHidden(const std::string &title)
{
    // These must come before SDL_CreateWindow, which reads them when it picks the window's pixel
    // format.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const int height = OpeningHeight();
    SDL_Window *window = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WidthFor(height), height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window)
        Fail("cannot open a window with OpenGL ES 3.0");
    SDL_SetWindowMinimumSize(window, WidthFor(smallestHeight), smallestHeight);
    return {window, SDL_DestroyWindow};
}
} // namespace

Window::Video::Video()
{
    // Left to itself, SDL falls back to drawing where nobody can see it. SDL_VIDEODRIVER still overrides
    // this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // The first finger on a touch screen acts as the mouse, and the click that focuses the window counts.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        Fail("there is no display to open a window on");
    // Nothing is ever typed, and an input method would swallow keys.
    SDL_StopTextInput();
}

Window::Video::~Video()
{
    SDL_Quit();
}

Window::Window(const std::string &title, const std::string &iconFile) : _window(OpenHidden(title))
{
    SetIcon(iconFile);

    // Creating the context also makes it current, which the GL display needs; so that display is
    // optional and is built last.
    _context = {SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext};
    if (!_context)
        Fail("the graphics driver does not offer OpenGL ES 3.0");
    SDL_GL_SetSwapInterval(1);

    const glm::ivec2 size = SizeInPixels();
    _gl.emplace(size.x, size.y);
}

void Window::Show(const DrawList &frame)
{
    if (!_revealed)
        SDL_ShowWindow(_window.get());
    _revealed = true;

    const glm::ivec2 size = SizeInPixels();
    _gl->Resize(size.x, size.y);
    _gl->Show(frame);
    SDL_GL_SwapWindow(_window.get());
}

Vec2 Window::ToScreen(int x, int y) const
{
    glm::ivec2 size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    const glm::ivec2 pixels = SizeInPixels();

    // The y axis flips, and the half aims at the middle of the unit. In a window of 400 by 800
    // with 800 by 1600 pixels, the mouse at (0, 0) becomes (0.5, 799.5) and then the pixel
    // position (1, 1599).
    const Vec2 fromBottomLeft = Vec2(x, size.y - 1 - y) + 0.5f;
    return Letterbox::In(pixels.x, pixels.y).ToScreen(fromBottomLeft * Vec2(pixels) / Vec2(size));
}

int Window::RefreshRate() const
{
    SDL_DisplayMode mode;
    const bool known = SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode) == 0;
    // SDL gives a rate of 0 when it does not know one.
    return known && mode.refresh_rate > 0 ? mode.refresh_rate : usualRefreshRate;
}

void Window::SetIcon(const std::string &file)
{
    const Icon picture = ReadIcon(file);
    constexpr int bytesPerPixel = 4;
    // The surface borrows the pixels without copying them, so the picture must outlive it.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface *)> icon(
        SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.get(), picture.width, picture.height,
                                           8 * bytesPerPixel, picture.width * bytesPerPixel,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    SDL_SetWindowIcon(_window.get(), icon.get());
}

glm::ivec2 Window::SizeInPixels() const
{
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}
} // namespace gw
