#include "content/Content.h"
#include "engine/Engine.h"
#include "engine/core/AssetError.h"
#include "engine/core/Log.h"
#include "engine/storage/SaveRefused.h"
#include "engine/storage/StoreInUse.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/MessageBox.h"

#include <cstdlib>
#include <new>
#include <string_view>
#include <typeinfo>

namespace
{
// What the game was doing, for a failure that does not say what it was reading.
std::string doing;

void Play()
{
    doing = "opening the window";
    gw::DesktopPlatform platform;
    doing = "reading the sounds and pictures in " + platform.AssetFolder();
    gw::Engine engine(platform);
    doing = "reading the game's data in " + platform.AssetFolder() + "/data";
    gw::AddContent();

    doing = "opening the save and the first screen, from " + platform.AssetFolder();
    engine.Start();
    doing = "playing";
    while (!engine.HasQuit())
        engine.RunFrame();
}

// The game's own refusals name their file, or say plainly what is missing: no display, no OpenGL, another
// copy. Whatever else escapes, such as a lack of memory or a number out of range, is told with what the game
// was busy with when it happened.
std::string Explain(const std::exception &error)
{
    if (dynamic_cast<const gw::AssetError *>(&error) || dynamic_cast<const gw::SaveRefused *>(&error) ||
        dynamic_cast<const gw::StoreInUse *>(&error) || typeid(error) == typeid(std::runtime_error))
        return error.what();
    const std::string_view problem =
        dynamic_cast<const std::bad_alloc *>(&error) ? "there is not enough memory" : error.what();
    return fmt::format("{}, while {}", problem, doing);
}

// The desktop entry sets this, so that a player who started the game from a menu, with no terminal, sees why
// it stopped.
bool StartedFromDesktopEntry()
{
    const char *marker = std::getenv("GUNWALE_DESKTOP_ENTRY");
    return marker && std::string_view(marker) == "1";
}

// The one way in which the game gives up: a single line on standard error, and the same in a box on a
// desktop.
int Refuse(const std::string &problem)
{
    gw::Log::Error("{}", problem);
    if (StartedFromDesktopEntry())
        gw::ShowErrorBox(gw::Log::Format(gw::Severity::Error, problem));
    return EXIT_FAILURE;
}
} // namespace

int main()
{
    try
    {
        Play();
        return EXIT_SUCCESS;
    }
    catch (const std::exception &error)
    {
        return Refuse(Explain(error));
    }
}
