#pragma once

#include "Picture.h"

#include <nlohmann/json.hpp>
#include <string>

namespace gw::bake
{

std::string ReadFile(const std::filesystem::path &file);

// One SVG file, and what its attributes say about the sprite it becomes. Every failure names the file.
class Drawing
{
public:
    Drawing(std::filesystem::path file, std::string name);

    const std::string &Name() const { return _name; }
    const std::string &Sheet() const { return _sheet; }
    // Changes whenever the file's contents do.
    std::size_t Fingerprint() const { return _fingerprint; }
    // Size, pivot, border and named points in art units, as the manifest holds them.
    const nlohmann::json &Metrics() const { return _metrics; }

    // Runs the SVG renderer, unless the cache holds the picture of these very contents.
    Picture Render(const std::filesystem::path &cache) const;

private:
    void Parse(const std::string &svg);

    std::filesystem::path _file;
    std::string _name;
    std::string _sheet;
    std::size_t _fingerprint = 0;
    nlohmann::json _metrics;
};

} // namespace gw::bake
