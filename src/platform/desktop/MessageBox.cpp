#include "platform/desktop/MessageBox.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <vector>

namespace gw
{
namespace
{
// The box on X draws with a fixed font, this many pixels a character, inside margins of this many pixels in
// all, as measured by showing lines of different lengths.
constexpr int characterWidth = 7, boxMargins = 30;
// The box keeps to this share of the screen's width, to stand clear of its edges.
constexpr double screenShare = 0.75;
// Where the screen cannot be asked, a small one is assumed.
constexpr int smallScreenWidth = 1024;
// However narrow the screen, a line holds a few words.
constexpr std::size_t fewestColumns = 20;

int ScreenWidth()
{
    const bool videoWasUp = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (!videoWasUp && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return smallScreenWidth;
    SDL_Rect bounds;
    const int width = SDL_GetDisplayBounds(0, &bounds) == 0 ? bounds.w : smallScreenWidth;
    if (!videoWasUp)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return width;
}
} // namespace

std::size_t BoxColumns(int screenWidth)
{
    const int usable = static_cast<int>(screenWidth * screenShare) - boxMargins;
    return std::max(fewestColumns, static_cast<std::size_t>(std::max(usable, 0) / characterWidth));
}

std::string WrappedToColumns(std::string_view text, std::size_t columns)
{
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t start = 0; start <= text.size();)
    {
        const std::size_t space = std::min(text.find(' ', start), text.size());
        std::string_view word = text.substr(start, space - start);
        start = space + 1;
        if (!line.empty() && line.size() + 1 + word.size() <= columns)
        {
            line += ' ';
            line += word;
            continue;
        }
        if (!line.empty())
            lines.push_back(std::move(line));
        for (; word.size() > columns; word.remove_prefix(columns))
            lines.emplace_back(word.substr(0, columns));
        line = word;
    }
    if (!line.empty())
        lines.push_back(std::move(line));

    std::string wrapped;
    for (const auto &each : lines)
        wrapped += (wrapped.empty() ? "" : "\n") + each;
    return wrapped;
}

void ShowErrorBox(const std::string &line)
{
    const std::string shown = WrappedToColumns(line, BoxColumns(ScreenWidth()));
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Gunwale", shown.c_str(), nullptr);
}
} // namespace gw
