/*
 * Walks the system's list of network interfaces and grades the connection. An interface that is
 * not a mobile modem settles it at once, a modem counts only if nothing better follows, and a list
 * that cannot be had counts as not reachable.
 */
#include "platform/desktop/Network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <memory>
#include <string_view>

namespace gw
{
namespace
{
bool IsConnected(const ifaddrs &interface)
{
    // The address may be null, and the list also has entries of other families, which do not
    // count.
    const bool hasAddress = interface.ifa_addr && (interface.ifa_addr->sa_family == AF_INET ||
                                                   interface.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (interface.ifa_flags & IFF_RUNNING) && !(interface.ifa_flags & IFF_LOOPBACK);
}

bool IsMobileModem(const ifaddrs &interface)
{
    // Linux names mobile modems this way, as in wwan0.
    return std::string_view(interface.ifa_name).starts_with("ww");
}
} // namespace

Reachability ReachabilityOfInterfaces()
{
    ifaddrs *first = nullptr;
    if (getifaddrs(&first) != 0)
        return Reachability::NotReachable;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs *)> list(first, freeifaddrs);

    Reachability best = Reachability::NotReachable;
    for (const ifaddrs *interface = first; interface; interface = interface->ifa_next)
    {
        if (!IsConnected(*interface))
            continue;
        if (!IsMobileModem(*interface))
            return Reachability::LocalAreaNetwork;
        best = Reachability::CarrierDataNetwork;
    }
    return best;
}
} // namespace gw
