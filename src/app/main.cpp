#include "app/Refusal.h"
#include "content/Content.h"
#include "engine/Engine.h"
#include "platform/desktop/DesktopPlatform.h"

#include <cstdlib>

namespace
{
void Play()
{
    using gw::Refusal;
    Refusal::SetActivity("opening the window");
    gw::DesktopPlatform platform;
    Refusal::SetActivity("reading the sounds and pictures in " + platform.AssetFolder());
    gw::Engine engine(platform);
    Refusal::SetActivity("reading the game's data in " + platform.AssetFolder() + "/data");
    gw::AddContent();

    Refusal::SetActivity("opening the save and the first screen, from " + platform.AssetFolder());
    engine.Start();
    Refusal::SetActivity("playing");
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
        return gw::Refusal::Refuse(error);
    }
}
