#pragma once

#include <stdexcept>

namespace gw
{
// Thrown at start-up when the save cannot be used, so that the game does not start: its message says why in
// one line that names the save.
class StoreRefused : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Another copy of the game is running on the same save folder.
class StoreInUse final : public StoreRefused
{
public:
    using StoreRefused::StoreRefused;
};

// The save can be read but not written, so nothing that the player does could be kept.
class SaveRefused final : public StoreRefused
{
public:
    using StoreRefused::StoreRefused;
};
} // namespace gw
