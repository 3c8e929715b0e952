/*
 * Keeps an unpaid prize in Preferences, its gold and its world under separate keys. Gold adds up
 * over several records, while a new world replaces the one before.
 */
#include "game/run/OwedPrize.h"

#include "engine/storage/Preferences.h"

#include <algorithm>
#include <limits>

namespace gw
{
namespace
{
// Nothing is left in the store once nothing is owed.
void StoreGold(int gold)
{
    if (gold > 0)
        Preferences::SetInt(OwedPrize::GoldKey, gold);
    else
        Preferences::Delete(OwedPrize::GoldKey);
    Preferences::Flush();
}
} // namespace

void OwedPrize::Record(int gold, std::optional<int> world)
{
    // The flush in StoreGold commits this write too.
    if (world)
        Preferences::SetInt(WorldKey, *world);
    // The clamp ignores a negative amount and stops the sum at the largest int.
    StoreGold(Gold() + std::clamp(gold, 0, std::numeric_limits<int>::max() - Gold()));
}

bool OwedPrize::IsPending()
{
    return Gold() > 0 || World();
}

int OwedPrize::Gold()
{
    return std::max(Preferences::GetInt(GoldKey), 0);
}

std::optional<int> OwedPrize::World()
{
    if (!Preferences::HasInt(WorldKey))
        return std::nullopt;
    return Preferences::GetInt(WorldKey);
}

int OwedPrize::TakeGold(int most)
{
    // With 30 owed and most at 50, 30 is taken.
    const int taken = std::min(most, Gold());
    StoreGold(Gold() - taken);
    return taken;
}

void OwedPrize::StrikeOffWorld()
{
    Preferences::Delete(WorldKey);
    Preferences::Flush();
}
} // namespace gw
