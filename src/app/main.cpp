/*
 * Brings up the platform, the engine and the content in that order, then runs frames until the
 * engine has quit, naming the activity before each stage so that an exception caught in main can
 * be reported with it.
 */
#include "app/Refusal.h"
#include "content/Content.h"
#include "engine/Engine.h"
#include "platform/desktop/DesktopPlatform.h"

#include <cstdlib>
#include <string>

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

    const std::string saveFolder = platform.SaveFolder();
    // Without a save folder there is no save to blame, so the activity names only the first
    // screen.
    Refusal::SetActivity(saveFolder.empty() ? "opening the first screen"
                                            : "opening the save in " + saveFolder + " and the first screen");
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
