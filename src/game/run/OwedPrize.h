#pragma once

#include <optional>

namespace gw
{
// What the player has earned at the end of a run and not yet been handed. It is kept in the store from the
// press of Continue, and each piece is struck off in the frame in which it is handed over, so that the two
// are committed together: however the game ends, nothing is lost and nothing is paid twice.
class OwedPrize
{
public:
    static constexpr const char *GoldKey = "OwedPrizeGold";
    static constexpr const char *WorldKey = "OwedPrizeWorld";

    // Adds to what is owed. A victory also owes the way to a world, which after the last one is that again.
    static void Record(int gold, std::optional<int> world = {});

    static bool IsPending();
    static int Gold();
    static std::optional<int> World();

    // Strikes off up to this much gold and returns how much that was, for the caller to pay.
    static int TakeGold(int most);
    static void StrikeOffWorld();
};
} // namespace gw
