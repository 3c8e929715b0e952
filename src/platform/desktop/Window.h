#pragma once

#include "engine/core/Math.h"
#include "engine/render/Display.h"
#include "platform/GlDisplay.h"

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace gw
{
// The game's window: portrait, resizable, and drawn at the full density of the monitor that it is on. It
// stays hidden until there is a frame to show.
class Window : public Display
{
public:
    // Throws, with a line for the player, when there is no display or no OpenGL ES 3.0.
    Window(const std::string &title, const std::string &iconFile);

    void Show(const DrawList &frame) override;

    // From a mouse position, counted from the window's top left, to a point on the logical screen.
    Vec2 ToScreen(int x, int y) const;
    int RefreshRate() const;

private:
    struct Video
    {
        Video();
        ~Video();
    };

    void SetIcon(const std::string &file);
    glm::ivec2 SizeInPixels() const;

    Video _video;
    std::shared_ptr<SDL_Window> _window;
    std::shared_ptr<void> _context;
    std::optional<GlDisplay> _gl;
    bool _revealed = false;
};
} // namespace gw
