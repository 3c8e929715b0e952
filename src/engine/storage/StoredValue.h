#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace gw
{

// What a key can hold. The game never writes raw bytes, but keeps those that it finds.
using StoredValue = std::variant<std::int64_t, double, std::string, std::vector<char>>;

using StoredValues = std::map<std::string, StoredValue, std::less<>>;

} // namespace gw
