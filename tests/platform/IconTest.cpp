/*
 * Reads icons of allowed and excessive sizes, together with broken and absent files, and checks
 * the picture or the error that results. Real pictures are written for the small cases, while
 * large sizes are only claimed by a bare header. An error about the size therefore shows that the
 * limit is applied before any pixels are decoded.
 */
#include "platform/desktop/Icon.h"

#include "engine/core/AssetError.h"
#include "platform/Folders.h"
#include "platform/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <stb/stb_image_write.h>

#include <vector>

namespace gw
{
namespace
{
using namespace testing;

// The signature and the header of a PNG file, which say how large the picture is, with nothing after them.
std::string HeaderOnly(std::uint32_t width, std::uint32_t height)
{
    std::string bytes = "\x89PNG\r\n\x1a\n";
    const auto add = [&bytes](std::uint32_t number) {
        // Writes the highest byte first, as PNG does: 256 becomes 00 00 01 00.
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += static_cast<char>(number >> shift);
    };
    // The length of the header's data: two sizes of 4 bytes and the 5 bytes below.
    add(13);
    bytes += "IHDR";
    add(width);
    add(height);
    // The length is given because the text holds zero bytes and would otherwise end after the
    // second byte.
    bytes += std::string("\x08\x06\x00\x00\x00", 5); // 8-bit RGBA, not interlaced
    add(0);                                          // the header's check, which nobody reads
    return bytes;
}

TEST(Icon, IsReadUpToTheLargestSideAndRefusedByNameBeforeItIsDecodedBeyond)
{
    const TemporaryFolder folder;
    const auto picture = [&folder](int width, int height) {
        const std::vector<unsigned char> pixels(4 * std::size_t(width) * height, 0x80);
        const std::string file = folder.Path() / fmt::format("{}x{}.png", width, height);
        stbi_write_png(file.c_str(), width, height, 4, pixels.data(), 4 * width);
        return file;
    };
    // A real picture of 16384 by 16384 would take a gigabyte of pixels, and this takes a few
    // bytes.
    const auto headerOnly = [&folder](std::uint32_t width, std::uint32_t height) {
        const std::string name = fmt::format("{}x{}-header.png", width, height);
        folder.Write(name, HeaderOnly(width, height));
        return (folder.Path() / name).string();
    };
    folder.Write("garbage.png", std::string(100, 'x'));

    // A null problem means that the file must be read and have the given size. The 256 by 256
    // header passes the size limit and fails only in decoding.
    const struct
    {
        std::string file;
        const char *problem;
        int width = 0;
        int height = 0;
    } cases[] = {
        {FindAssetFolder() + "/icon.png", nullptr, 256, 256},
        {picture(1024, 1024), nullptr, 1024, 1024},
        {picture(1, 1024), nullptr, 1, 1024},
        {picture(1025, 1), "width and height: must be at most 1024 pixels each, not 1025 by 1"},
        {headerOnly(2048, 2048), "not 2048 by 2048"},
        {headerOnly(16384, 16384), "not 16384 by 16384"},
        {headerOnly(1, 100'000), "not 1 by 100000"},
        {headerOnly(256, 256), "is not a picture"},
        {(folder.Path() / "garbage.png").string(), "is not a picture"},
        {(folder.Path() / "absent.png").string(), "is missing"},
    };
    for (const auto &[file, problem, width, height] : cases)
    {
        if (problem)
        {
            // The message must begin with the path, so that the user learns which file to mend.
            EXPECT_THAT([&] { ReadIcon(file); },
                        ThrowsMessage<AssetError>(AllOf(StartsWith(file + ": "), HasSubstr(problem))));
            continue;
        }
        const Icon icon = ReadIcon(file);
        EXPECT_EQ(icon.width, width);
        EXPECT_EQ(icon.height, height);
        EXPECT_TRUE(icon.pixels) << file;
    }
}
} // namespace
} // namespace gw
