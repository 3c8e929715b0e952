#pragma once

#include "engine/Platform.h"

namespace gw
{
// Judges by the machine's network interfaces alone; nothing is sent.
Reachability ReachabilityOfInterfaces();
} // namespace gw
