#pragma once

#include "Picture.h"

#include <nlohmann/json.hpp>

namespace gw::bake
{

// A picture with its entry in the manifest.
struct Piece
{
    Picture picture;
    nlohmann::json entry;
};

// Packs the pieces into one texture, notes in each entry where it went, and writes the texture with its
// mipmaps. Returns the texture's size and checksum and the file's size, as the manifest holds them.
nlohmann::json WriteSheet(std::vector<Piece> &pieces, const std::filesystem::path &file);

} // namespace gw::bake
