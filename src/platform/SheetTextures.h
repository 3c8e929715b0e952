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

    // Loads what the frame needs and drops what has lain idle. Throws AssetError for a damaged sheet.
    void Prepare(const DrawList &frame);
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
