#pragma once

#include <vector>

namespace gw
{

struct DrawList;
struct Sheet;

// Keeps a texture for each sheet that is being drawn, and no longer than that: the seas, the menu and the
// world pictures together would not fit the game's memory.
class SheetTextures
{
public:
    SheetTextures() = default;
    SheetTextures(const SheetTextures &) = delete;
    SheetTextures &operator=(const SheetTextures &) = delete;
    ~SheetTextures();

    // Drops what has lain idle, and at once all that the frame does not draw when it needs a sheet that is
    // not loaded. True when a sheet went.
    bool DropIdle(const DrawList &frame);
    // Loads what the frame needs. Throws AssetError for a damaged sheet.
    void LoadMissing(const DrawList &frame);
    void Bind(const Sheet *sheet);
    int Count() const { return static_cast<int>(_loaded.size()); }

private:
    struct Loaded
    {
        const Sheet *sheet = nullptr;
        unsigned texture = 0;
        int idleFrames = 0;
    };

    Loaded *Find(const Sheet *sheet);
    void DropIdleLongerThan(int frames);

    std::vector<Loaded> _loaded;
};

} // namespace gw
