#pragma once

#include "engine/Platform.h"
#include "engine/core/System.h"

#include <string>
#include <string_view>

namespace gw
{
// What the game may ask about the machine that it runs on.
class Machine : public System<Machine>
{
public:
    explicit Machine(Platform &platform) : _platform(platform) {}

    static Reachability GetReachability() { return Current()._platform.GetReachability(); }
    static std::int64_t UnixMicroseconds() { return Current()._platform.UnixMicroseconds(); }
    static int UtcOffsetSeconds() { return Current()._platform.UtcOffsetSeconds(); }

private:
    Platform &_platform;
};

std::string_view NameOf(Reachability reachability);

// A new random identifier: 32 lowercase hexadecimal digits in groups of 8, 4, 4, 4 and 12.
std::string NewIdentifier();
} // namespace gw
