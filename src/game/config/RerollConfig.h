#pragma once

#include "game/config/BSGridItemConfig.h"

namespace gw
{
struct RerollItemSpec
{
    const BSGridItemConfig *itemConfig = nullptr;
    RerollItemLevel level = RerollItemLevel::Level1;
};

// One offer: what lies in the tray after a roll.
struct RerollData
{
    std::vector<RerollItemSpec> itemSpecs = std::vector<RerollItemSpec>(3);
};

// A world's offers. A run takes them in order, and at random once they are used up.
struct RerollConfig
{
    std::vector<RerollData> rerolls;
};
} // namespace gw
