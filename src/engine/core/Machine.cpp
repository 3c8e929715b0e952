/*
 * Gives reachability values their printed names and makes random identifiers as text.
 */
#include "engine/core/Machine.h"

#include <uuid/uuid.h>

namespace gw
{
std::string_view NameOf(Reachability reachability)
{
    // Indexed by the enumerator's value, so both must keep the same order.
    constexpr std::string_view names[] = {"NotReachable", "CarrierDataNetwork", "LocalAreaNetwork"};
    return names[static_cast<int>(reachability)];
}

std::string NewIdentifier()
{
    uuid_t identifier;
    uuid_generate_random(identifier);
    char text[UUID_STR_LEN];
    uuid_unparse_lower(identifier, text);
    return text;
}
} // namespace gw
