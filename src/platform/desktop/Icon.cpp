/*
 * Reads an icon in steps of rising cost: the bytes up to a limit, the size in the header, and only
 * then the pixels. A picture refused at any step throws an AssetError with the file's name.
 */
#include "platform/desktop/Icon.h"

#include "engine/core/AssetError.h"
#include "engine/core/RegularFile.h"

#include <fmt/format.h>
#include <stb/stb_image.h>

namespace gw
{
Icon ReadIcon(const std::string &file)
{
    // The picture is read whole, and then told from its header and decoded from memory.
    const std::string bytes = RegularFile::ReadAll(file, Icon::largestFileBytes);
    const auto *start = reinterpret_cast<const stbi_uc *>(bytes.data());
    const int length = static_cast<int>(bytes.size());

    constexpr const char *notAPicture = "is not a picture";
    Icon icon;
    if (!stbi_info_from_memory(start, length, &icon.width, &icon.height, nullptr))
        throw AssetError(file, notAPicture);
    if (icon.width > Icon::largestSide || icon.height > Icon::largestSide)
        throw AssetError(file, fmt::format("width and height: must be at most {} pixels each, not {} by {}",
                                           Icon::largestSide, icon.width, icon.height));

    // stb converts to four channels whatever the file holds, and its own function has to free what
    // it allocated.
    icon.pixels.reset(
        stbi_load_from_memory(start, length, &icon.width, &icon.height, nullptr, STBI_rgb_alpha),
        stbi_image_free);
    // A good header proves little about the rest: a file cut short can still fail here.
    if (!icon.pixels)
        throw AssetError(file, notAPicture);
    return icon;
}
} // namespace gw
