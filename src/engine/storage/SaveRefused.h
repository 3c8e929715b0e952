#pragma once

#include <stdexcept>

namespace gw
{

// Thrown at start-up when the save can be read but not written, so that nothing that the player does could be
// kept.
class SaveRefused : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace gw
