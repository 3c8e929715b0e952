#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace gw
{

// The longest key or value that the game ever writes is the document of its units' stats: a record for every
// kind, support type and level of item, some 60 KB at the very most. Anything longer is none of the game's
// doing, and is measured on disk but never read into memory.
inline constexpr std::int64_t longestStoredBytes = 256 * 1024;

// A value longer than the game writes, left where it lies on disk. It is never read into memory, and it is
// not kept once the game writes over it: copying it aside would cost seconds of disk for every hundred
// megabytes of what the game can never have written.
struct TooLongToRead
{
    std::int64_t bytes = 0;

    bool operator==(const TooLongToRead &) const = default;
};

// What a key can hold. The game never writes raw bytes, but keeps those that it finds.
using StoredValue = std::variant<std::int64_t, double, std::string, std::vector<char>, TooLongToRead>;

using StoredValues = std::map<std::string, StoredValue, std::less<>>;

} // namespace gw
