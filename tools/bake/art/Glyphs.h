#pragma once

#include "Sheet.h"

namespace gw::bake
{

// Turns a font's letters into distance fields, from which the game draws sharp, outlined text of any size.
// Each piece's entry holds the letter's metrics and kerning, in ems.
std::vector<Piece> BakeGlyphs(const std::filesystem::path &font);

} // namespace gw::bake
