#include "content/Content.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "platform/desktop/DesktopPlatform.h"

#include <cstdlib>

namespace
{
void Play()
{
    gw::DesktopPlatform platform;
    gw::Engine engine(platform);
    gw::AddContent();

    engine.Start();
    while (!engine.HasQuit())
        engine.RunFrame();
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
        // No display, no OpenGL, a broken asset, or another copy that is running: each says so in its own
        // words.
        gw::Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
