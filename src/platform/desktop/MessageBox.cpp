#include "platform/desktop/MessageBox.h"

#include <SDL2/SDL.h>

namespace gw
{
void ShowErrorBox(const std::string &line)
{
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Gunwale", line.c_str(), nullptr);
}
} // namespace gw
