#pragma once

#include "engine/assets/Font.h"
#include "engine/assets/Sheet.h"
#include "engine/assets/Sprite.h"

#include <deque>
#include <map>

namespace gw
{
class DataValue;

// The manifest of the baked art: every sheet, sprite and letter, but no texels.
class Atlas
{
public:
    // Throws AssetError when the manifest or one of its sheets is missing or malformed.
    explicit Atlas(const std::string &folder);
    Atlas(const Atlas &) = delete;
    Atlas &operator=(const Atlas &) = delete;

    // Says where Current() comes from. A folder is read on first use and kept for good, so that sprites
    // outlive any one engine.
    static void UseFolder(std::string folder);
    static const Atlas &Current();

    // The manifest, which a picture that cannot serve where it is used is refused by.
    const std::string &File() const { return _file; }
    const SpriteRecord *FindSprite(std::string_view name) const;
    // For a picture that the game cannot play without: throws an AssetError naming the manifest when there
    // is none of that name.
    void Require(std::string_view name) const;
    // Solid white.
    const SpriteRecord &Blank() const { return *_blank; }
    const Font &GetFont() const { return _font; }

private:
    void Read(const std::string &folder, const DataValue &manifest);

    std::string _file;
    std::deque<Sheet> _sheets;
    std::map<std::string, SpriteRecord, std::less<>> _sprites;
    const SpriteRecord *_blank = nullptr;
    Font _font;
};
} // namespace gw
