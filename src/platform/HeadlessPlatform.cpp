#include "platform/HeadlessPlatform.h"

#include <filesystem>

namespace gw
{
HeadlessPlatform::HeadlessPlatform()
    : assetFolder(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets")
{}

float HeadlessPlatform::BeginFrame(std::vector<PlatformEvent> &events)
{
    events.insert(events.end(), _pending.begin(), _pending.end());
    _pending.clear();
    unixMicroseconds += std::llround(frameSeconds * 1e6);
    return frameSeconds;
}
} // namespace gw
