#include "platform/desktop/Icon.h"

#include "engine/core/AssetError.h"

#include <fmt/format.h>
#include <stb/stb_image.h>

namespace gw
{
Icon ReadIcon(const std::string &file)
{
    constexpr const char *notAPicture = "is missing or is not a picture";
    Icon icon;
    if (!stbi_info(file.c_str(), &icon.width, &icon.height, nullptr))
        throw AssetError(file, notAPicture);
    if (icon.width > Icon::largestSide || icon.height > Icon::largestSide)
        throw AssetError(file, fmt::format("width and height: must be at most {} pixels each, not {} by {}",
                                           Icon::largestSide, icon.width, icon.height));

    icon.pixels.reset(stbi_load(file.c_str(), &icon.width, &icon.height, nullptr, STBI_rgb_alpha),
                      stbi_image_free);
    if (!icon.pixels)
        throw AssetError(file, notAPicture);
    return icon;
}
} // namespace gw
