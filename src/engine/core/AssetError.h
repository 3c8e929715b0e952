#pragma once

#include <stdexcept>
#include <string>

namespace gw
{
// A file that the game cannot run without is missing or malformed.
class AssetError : public std::runtime_error
{
public:
    AssetError(const std::string &file, const std::string &problem)
        : std::runtime_error(file + ": " + problem)
    {}
};
} // namespace gw
