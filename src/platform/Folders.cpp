/*
 * Works out where the game reads its assets and writes its saves, from the executable's place and
 * the user's environment.
 */
#include "platform/Folders.h"

#include "engine/core/Log.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace gw
{
namespace
{
namespace fs = std::filesystem;

// A relative path would put the save wherever the game happened to be started.
bool IsAbsolute(const char *path)
{
    return path && fs::path(path).is_absolute();
}

const char *HomeFolder()
{
    if (const char *home = std::getenv("HOME"); IsAbsolute(home))
        return home;
    // The entry belongs to the C library and a later lookup may overwrite it, so callers copy the
    // path at once.
    const passwd *user = getpwuid(getuid());
    return user ? user->pw_dir : nullptr;
}
} // namespace

std::string FindAssetFolder()
{
    // Goes by the executable itself, so the folder the game was started from does not matter.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path beside = programFolder / "assets";
    const fs::path installed = programFolder.parent_path() / "share/gunwale";
    // When neither folder exists, the answer is still the one beside the program.
    return !fs::exists(beside) && fs::exists(installed) ? installed : beside;
}

std::string FindSaveFolder()
{
    if (const char *data = std::getenv("XDG_DATA_HOME"); IsAbsolute(data))
        return fs::path(data) / "gunwale";
    if (const char *home = HomeFolder(); IsAbsolute(home))
        return fs::path(home) / ".local/share/gunwale";
    Log::Warning("there is no home folder to save in; progress lasts only until the game is closed");
    return {};
}
} // namespace gw
