#include "platform/SheetTextures.h"

#include "engine/assets/Sheet.h"
#include "engine/assets/SheetFormat.h"
#include "engine/core/AssetError.h"
#include "engine/render/DrawList.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <fstream>

namespace gw
{
namespace
{

constexpr int idleFramesAllowed = 300;

// A strip at a time, so that a large sheet is never in memory twice. Returns the level's checksum.
std::uint32_t UploadLevel(std::istream &file, int level, int width, int height)
{
    constexpr int stripRows = 32;
    std::vector<char> strip(sizeof(Rgba8) * width * stripRows);
    std::uint32_t checksum = 0;
    for (int row = 0; row < height; row += stripRows)
    {
        const int rows = std::min(stripRows, height - row);
        file.read(strip.data(), sizeof(Rgba8) * width * rows);
        checksum += sheet_format::Checksum(strip.data(), width * rows);
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, row, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
    }
    return checksum;
}

GLuint Load(const Sheet &sheet)
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, sheet_format::levels, GL_RGBA8, sheet.width, sheet.height);
    // Blending two mipmaps would double the cost of every pixel on a software driver.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    std::ifstream file(sheet.file, std::ios::binary);
    std::uint32_t checksum = 0;
    for (int level = 0; level < sheet_format::levels; ++level)
        checksum += UploadLevel(file, level, sheet.width >> level, sheet.height >> level);
    if (!file || checksum != sheet.checksum)
    {
        glDeleteTextures(1, &texture);
        throw AssetError(sheet.file, file ? "damaged" : "missing or cut short");
    }
    return texture;
}

} // namespace

SheetTextures::~SheetTextures()
{
    for (const Loaded &loaded : _loaded)
        glDeleteTextures(1, &loaded.texture);
}

void SheetTextures::Prepare(const DrawList &frame)
{
    for (Loaded &loaded : _loaded)
        ++loaded.idleFrames;

    bool needsRoom = false;
    for (const Batch &batch : frame.batches)
    {
        if (Loaded *loaded = Find(batch.sheet))
            loaded->idleFrames = 0;
        else
            needsRoom = true;
    }
    DropIdleLongerThan(needsRoom ? 0 : idleFramesAllowed);

    for (const Batch &batch : frame.batches)
        if (!Find(batch.sheet))
            _loaded.push_back({.sheet = batch.sheet, .texture = Load(*batch.sheet)});
}

void SheetTextures::Bind(const Sheet *sheet)
{
    glBindTexture(GL_TEXTURE_2D, Find(sheet)->texture);
}

SheetTextures::Loaded *SheetTextures::Find(const Sheet *sheet)
{
    const auto found = std::ranges::find(_loaded, sheet, &Loaded::sheet);
    return found == _loaded.end() ? nullptr : &*found;
}

void SheetTextures::DropIdleLongerThan(int frames)
{
    std::erase_if(_loaded, [frames](const Loaded &loaded) {
        const bool idle = loaded.idleFrames > frames;
        if (idle)
            glDeleteTextures(1, &loaded.texture);
        return idle;
    });
}

} // namespace gw
