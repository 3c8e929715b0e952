/*
 * Looks configs up by id with a linear search shared by both kinds.
 */
#include "game/bag/BSMod.h"

#include "game/config/BSGridConfig.h"
#include "game/config/BSGridItemConfig.h"

namespace gw
{
namespace
{
template <class Config>
const Config *FirstWithId(const std::vector<const Config *> &configs, int configID)
{
    // Reads the id through each pointer, so the lists must hold no null entries.
    const auto found = std::ranges::find(configs, configID, &Config::ConfigID);
    return found == configs.end() ? nullptr : *found;
}
} // namespace

const BSGridItemConfig *BSMod::GetItemConfig(int configID) const
{
    return FirstWithId(AllItems, configID);
}

const BSGridConfig *BSMod::GetGridConfig(int configID) const
{
    return FirstWithId(AllGrids, configID);
}
} // namespace gw
