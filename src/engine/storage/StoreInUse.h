#pragma once

#include <stdexcept>

namespace gw
{

// Thrown at start-up when another copy of the game is running on the same save folder.
class StoreInUse : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace gw
