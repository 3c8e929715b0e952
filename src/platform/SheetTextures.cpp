/*
 * Keeps the textures on the graphics device in step with the sheets that frames draw. DropIdle
 * ages the entries and frees old ones, LoadMissing uploads what the frame lacks, and Bind selects
 * a texture for drawing. Bind uses the lookup's result directly, so the sheet must have been
 * loaded first. The GL context must be current throughout, also in the destructor.
 */
#include "platform/SheetTextures.h"

#include "engine/assets/Sheet.h"
#include "engine/assets/SheetFormat.h"
#include "engine/assets/SheetReader.h"
#include "engine/core/AssetError.h"
#include "engine/render/DrawList.h"

#include <GLES3/gl3.h>
#include <algorithm>

namespace gw
{
namespace
{

// Counted in calls of DropIdle: with one call a frame at 60 frames a second, this is five seconds.
constexpr int idleFramesAllowed = 300;

GLuint Load(const Sheet &sheet)
{
    // The reader's helpers start on the first strips while the driver makes room for the texture, which
    // takes as long as inflating a good part of the sheet.
    SheetReader reader(sheet);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, sheet_format::levels, GL_RGBA8, sheet.width, sheet.height);
    // Blending two mipmaps would double the cost of every pixel on a software driver.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    try
    {
        while (const SheetStrip *strip = reader.Next())
            glTexSubImage2D(GL_TEXTURE_2D, strip->level, 0, strip->row, strip->width, strip->rows, GL_RGBA,
                            GL_UNSIGNED_BYTE, strip->texels);
    }
    catch (const AssetError &)
    {
        // The texture is not in _loaded yet, so nothing else would free it.
        glDeleteTextures(1, &texture);
        throw;
    }
    return texture;
}

} // namespace

SheetTextures::~SheetTextures()
{
    for (const Loaded &loaded : _loaded)
        glDeleteTextures(1, &loaded.texture);
}

bool SheetTextures::DropIdle(const DrawList &frame)
{
    // After both loops, 0 means drawn in this frame, and 1 or more means not drawn.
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
    const std::size_t kept = _loaded.size();
    // With 0 allowed, a sheet missing from this frame alone goes, since 1 > 0. Otherwise it goes
    // at its 301st idle frame in a row.
    DropIdleLongerThan(needsRoom ? 0 : idleFramesAllowed);
    return _loaded.size() < kept;
}

void SheetTextures::LoadMissing(const DrawList &frame)
{
    // The lookup runs anew for each batch, so a sheet shared by several batches is loaded once.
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
