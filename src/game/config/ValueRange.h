#pragma once

#include <algorithm>
#include <cstddef>
#include <ranges>

namespace gw
{
// The values that a number of the data may take, both ends included. A range guards play against a damaged
// file, not the balance: it keeps every speed and period that must move something above zero, and every
// count, prize and price small enough that what it drives stays small.
struct ValueRange
{
    double least;
    double most;

    bool Hold(double value) const { return value >= least && value <= most; }

    // Every number of a list.
    template <std::ranges::range List>
    bool Hold(const List &values) const
    {
        return std::ranges::all_of(values, [this](double value) { return Hold(value); });
    }
};

// The most entries that a list of the data may hold, where what play does with the list grows faster than the
// list: every reader refuses a list of thousands, but such a list here would stall the game long before that.
struct MostEntries
{
    std::size_t count;
};

// Ranges that several fields share. Each lies far beyond the shipped data and says what it keeps small.
namespace limits
{
// Gold that is paid in flying interface icons, one for every two coins: a prize of 10,000 flies 5,000.
inline constexpr ValueRange paidInIcons{0, 10'000};
// A price or a purse is only shown, compared and summed, and no sum of them comes near an int's end.
inline constexpr ValueRange gold{0, 1'000'000};
// A wait within a wave, in seconds; a longer one holds the player at sea with nothing to do.
inline constexpr ValueRange waitSeconds{0, 600};
// The time between two of an enemy's shots or sways, in seconds: at least a few frames, so that nothing
// fires, or divides, without end.
inline constexpr ValueRange period{0.05, 600};
// A length in world units. The battle shows 30 by 54 of them, and within 1,000 every square of a length
// keeps its precision.
inline constexpr ValueRange distance{0, 1000};
// An enemy's speed in units a second, which must bring it to the ship; a faster one would jump past it.
inline constexpr ValueRange speed{0.1, 1000};
// Enemies or islands that one entry sends; each is a node with a body, and a heavy battle holds sixty.
inline constexpr ValueRange spawnCount{0, 200};
// A name that is a number, such as a world's key; it sizes nothing.
inline constexpr ValueRange identifier{0, 999'999};
// The cells of a bag or of an enemy along one side; every cell is a node or a navigation mark.
inline constexpr int longestSide = 16;
} // namespace limits
} // namespace gw
